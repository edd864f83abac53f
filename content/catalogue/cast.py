"""The animals: customers, bosses, managers and the two townsfolk who only talk.

`face` picks the species in art/cast/species.py and, like `prop`, is a name in the icon set. `fur` and `outfit` are colours.
"""

from typing import NamedTuple

from .text import Text


class Customer(NamedTuple):
    animal: str
    face: str
    fur: str
    outfit: str


class Character(NamedTuple):
    name: Text
    face: str
    fur: str
    outfit: str
    prop: str
    about: Text


# From the lightest purse to the heaviest. The same ten visit every town, dressed for its weather.
CUSTOMERS = [
    Customer("rabbit", "rabbit-face", "#f6eef0", "#f08a8a"),
    Customer("hamster", "hamster", "#ffb55e", "#7cc47f"),
    Customer("frog", "frog", "#7fd36e", "#f6c94c"),
    Customer("pig", "pig-face", "#ffc4cd", "#6fb3e8"),
    Customer("raccoon", "raccoon", "#a8a3ad", "#f29a4a"),
    Customer("koala", "koala", "#b9bccb", "#4fbfb0"),
    Customer("fox", "fox", "#ff8c3a", "#5c8ad6"),
    Customer("bear", "bear", "#b57a52", "#d9574f"),
    Customer("panda", "panda", "#4a4458", "#9a78d1"),
    Customer("tiger", "tiger-face", "#ffb02e", "#39486b"),
]


def _character(en, zh, face, fur, outfit, prop, about_en, about_zh):
    return Character(Text(en, zh), face, fur, outfit, prop, Text(about_en, about_zh))


# From the easiest to impress to the hardest. Boss 2 has the lady's voice.
BOSSES = [
    _character("Squire Truffle", "松露乡绅", "boar", "#a56953", "#5f8f4e", "brown-mushroom",
               "A country gentleman who follows his nose.", "跟着鼻子走的乡间绅士。"),
    _character("Baron Grey", "灰狼男爵", "wolf", "#98a2b8", "#44507a", "briefcase",
               "A railway baron with an appetite for bargains.", "对好买卖胃口极大的铁路大亨。"),
    _character("Lady Stardust", "星尘夫人", "unicorn", "#fdf6ff", "#e377b5", "gem-stone",
               "Where she shops, the world follows.", "她去哪里购物，潮流就跟到哪里。"),
    _character("Emperor Ember", "炎龙大帝", "dragon-face", "#3fc380", "#c9372f", "money-bag",
               "Has sat on his hoard quite long enough.", "在金山上坐得实在太久了。"),
]

# The story's dialogs know 13 as the owl, 21 as the cat and 22 as the dog.
MANAGERS = [
    _character("Clover", "苜苜", "rabbit-face", "#f6eef0", "#7cc47f", "four-leaf-clover",
               "First to arrive, last to hop home.", "总是第一个到店，最后一个蹦回家。"),
    _character("Nibbles", "小啃", "hamster", "#ffb55e", "#6fb3e8", "package",
               "Can always fit one more thing in.", "总能再多塞下一样东西。"),
    _character("Puddle", "洼洼", "frog", "#7fd36e", "#f6c94c", "stopwatch",
               "Serves the queue in leaps and bounds.", "三蹦两跳就招呼完一整队客人。"),
    _character("Penny", "佩妮", "pig-face", "#ffc4cd", "#e8739a", "coin",
               "Comes from a long line of piggy banks.", "出身于历史悠久的存钱罐世家。"),
    _character("Dozy", "困困", "koala", "#b9bccb", "#8f9bd9", "crescent-moon",
               "Does her best work while you are away.", "你不在的时候，她干得最起劲。"),
    _character("Buttercup", "奶油花", "cow-face", "#fffaf2", "#f2b53c", "bell",
               "There is always room for the whole herd.", "再来一整群，她也招待得下。"),
    _character("Bandit", "小蒙面", "raccoon", "#a8a3ad", "#d9574f", "game-die",
               "Reformed. Mostly. Wonderfully lucky.", "已经改邪归正，手气却好得出奇。"),
    _character("Dash", "阿奔", "horse-face", "#c4834f", "#4f9fd9", "delivery-truck",
               "Has never been late with a delivery.", "送货从来没有迟到过。"),
    _character("Henrietta", "咯咯婶", "chicken", "#fffaf2", "#ef8354", "newspaper",
               "Knows everyone who is anyone, and tells them.", "认识所有大人物，而且逢人就夸。"),
    _character("Saffron", "红绡", "fox", "#ff8c3a", "#2f9c95", "folding-hand-fan",
               "Could sell sand in the desert, and has.", "能在沙漠里卖沙子，而且真卖出去了。"),
    _character("Bruno", "布鲁诺", "bear", "#b57a52", "#5f8f4e", "honey-pot",
               "Nobody leaves with just the one jar.", "没有谁只买一罐就能走出他的店。"),
    _character("Mango", "芒芒", "monkey-face", "#b5785a", "#f6c94c", "banana",
               "Wraps parcels with both hands and a tail.", "双手加尾巴，三个包裹一起包。"),
    _character("Bao", "包包", "panda", "#4a4458", "#d9574f", "abacus",
               "His accounts are there in black and white.", "他的账目永远黑白分明。"),
    _character("Professor Hoot", "呼呼教授", "owl", "#a06f4e", "#44507a", "books",
               "Keeps the shop, and his studies, up all night.", "整夜看店，顺便做学问。"),
    _character("Rajah", "拉贾", "tiger-face", "#ffb02e", "#7a4fb0", "gem-stone",
               "Waits, watches, and pounces on the big sale.", "静静等待，看准大单一跃而上。"),
    _character("Luna", "露娜", "wolf", "#98a2b8", "#3d6fb6", "megaphone",
               "One howl and the gentry come running.", "一声长嚎，贵客纷纷上门。"),
    _character("Tusker", "獠獠", "boar", "#a56953", "#e08a2e", "wrench",
               "Loads a van the way he does all things: head first.", "装货和做别的事一样，一头冲到底。"),
    _character("Barnaby", "巴纳比", "moose", "#a06f4e", "#b8453d", "scarf",
               "Widened the door for his antlers. Crowds followed.", "为鹿角拓宽了店门，客人也跟着多了。"),
    _character("Nanook", "纳努克", "polar-bear", "#f7fafd", "#3fa7c9", "snowflake",
               "The best icebreaker in the business.", "全行业最擅长破冰的一位。"),
    _character("Ziggy", "条条", "zebra", "#fbf9f7", "#ef6f9c", "label",
               "Was born wearing the barcode.", "天生就穿着条形码。"),
    _character("Stretch", "高高", "giraffe", "#ffcf5c", "#4fbfb0", "ladder",
               "Finds shelves that nobody else has seen.", "总能发现别人看不到的货架。"),
    _character("Miso", "味噌", "cat-face", "#fff6e8", "#d9574f", "fish",
               "Waves one paw and fortune strolls in.", "招一招爪子，好运就自己走进门。"),
    _character("Biscuit", "饼干", "dog-face", "#f3ad61", "#3d6fb6", "locomotive",
               "Met every train, even in the years when none came.", "每班车他都去接，哪怕那些年一班也没有。"),
]

# By the number of their dialog portrait.
SPEAKERS = {
    100: _character("Pip", "皮皮", "mouse-face", "#c6bfcb", "#f6c94c", "cheese-wedge",
                    "The line's smallest and most regular passenger.", "全线个头最小、来得最勤的乘客。"),
    101: _character("Mayor Leo", "雷欧镇长", "lion", "#ffc557", "#8c3b4a", "scissors",
                    "Never without a ribbon to cut.", "身上永远带着一条等着剪的彩带。"),
}
