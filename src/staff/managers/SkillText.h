#pragma once

#include <string>

namespace Pelcro {

struct ManagerData;

// A skill in words, such as "Prices" and "+15%".
struct SkillText {
    std::string label;
    std::string value;
};

SkillText DescribeSkill(ManagerData& manager, bool isStar);
// The value that the starred skill will have with one star more than `stu`.
std::string ShowNpcAtrNum(ManagerData& data, int stu);
// The same for the cut in service time, which every manager trains but only some use.
std::string NextServiceCut(const ManagerData& data, int stu);

} // namespace Pelcro
