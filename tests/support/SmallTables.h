#pragma once

// Fills the tables that a player is made from with a few rows, and builds the goods dictionary:
//     four towns with two shops each (town t has shops 2t and 2t + 1), and three levels;
//     two goods slots in shops 0 and 1, priced 10 and then 5 more a rank, with 7 units of starting stock;
//     managers 0 and 1 without skills, no research, and the office row that a new town reads. A test adds or changes
//     what it needs.
void UseSmallTables();
