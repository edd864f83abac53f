"""Who and what is in the game: names in both languages and the icons they are drawn from.

The tables take their rows' names from these lists and the pictures their subjects. Prices are not here:
see the tables package. A list's position is the id that saves hold, so add at the end and never reorder.
"""

from .cast import BOSSES, CUSTOMERS, MANAGERS, SPEAKERS
from .research import RESEARCH
from .story import COMICS
from .text import Text
from .towns import COMPANY_TOWNS, RANKS, SHOPS, SLOTS, TOWNS

__all__ = ["BOSSES", "COMICS", "COMPANY_TOWNS", "CUSTOMERS", "MANAGERS", "RANKS", "RESEARCH", "SHOPS", "SLOTS",
           "SPEAKERS", "TOWNS", "Text"]
