"""Every knob of the game's pace. The prices, purses and experience in the tables all follow from these.

A *stage* is a level counted from the first level of its town, 0 to 14, and may have a fraction:
something due at stage 2.5 should be bought halfway through the town's third level.
"""

# --- Time

LEVELS_PER_TOWN = 15
LAST_STAGE = LEVELS_PER_TOWN - 1
TOWN_MINUTES = (50, 130, 200, 260)  # from arriving to the town's last level
LEVEL_STRETCH = 0.6  # a level lasts in proportion to (stage + 1) to this power

# Experience that a level asks for each customer expected during it. Later towns ask less because
# there an unsatisfied customer takes a point back. Raise it to make levels slower.
EXP_PER_CUSTOMER = (0.85, 0.85, 0.85, 0.85)

# What the purchases due in a level cost, over the takings expected during it. Raise it to make gold scarcer.
COST_OF_LIVING = (1.0, 1.0, 1.0, 1.0)

# Smiles that a plot asks, over the experience between the opening of the shop before it and its own.
SMILES_PER_EXP = 0.65

MOVING_MINUTES = 2  # of a town's final takings: the price of the next town

# --- When things are due, in stages

SHOP_OPENS = (0, 1, 2.4, 3.9, 5.5, 7.1, 8.6, 10)
SHOP_SPAN = 8  # from a shop's opening to its last upgrade
TOWN_DONE = 14.2  # nothing is due later than this
TRAIN_DUE = (0, 0.8, 2, 3.3, 4.8, 6.4, 8.2, 10.2, 12.4)
STATION_DUE = (0.6, 2.2, 4.2, 6.2, 8.4, 10.6, 12.8)
PRODUCTION_DUE = (0.8, 1.6, 2.5, 3.4, 4.3, 5.2, 6.2, 7.2, 8.2, 9.2, 10.3, 11.4, 12.5, 13.6)
CARS_DUE = (2, 4.5, 7, 10)
CAR_LOAD_DUE = (1.4, 2.8, 4, 5.4, 6.8, 8.2, 9.8, 11.4, 13)
BALLOON_DUE = (8, 10.5, 13)
ICE_CREAM_DUE = (8.5, 11, 12.5)
PROSPERITY_STAGES = (0, 3, 6, 9, 12)

# How dear each kind of purchase is beside the others due at the same time.
PRICE_WEIGHTS = {
    "plot": 3, "slot": 1.6, "goods": 1, "capacity": 0.5, "storage": 0.35, "train": 1.5, "station": 1.5,
    "production": 0.7, "cars": 1.2, "car_load": 0.6, "balloon": 1.2, "ice_cream": 1.2,
}

# --- What shops take

FIRST_PRICE = 10  # of the bakery's first loaf
SHOP_PRICE_RATIO = 2.5  # between the first goods of a shop and those of the shop before it
FIRST_PRICE_STEP = 0.5  # what a shop's first goods upgrade adds, in its first price
PRICE_STEP_GROWTH = 1.11  # each upgrade adds this much more than the one before
SLOT_STAGGER = 2  # a slot opens when the slot before it has gained this many ranks
TOP_RANK_BONUS = 15  # percent, for each slot at its last rank

# --- What customers carry

KIND_PURSES = (1, 1.5, 2.2, 3.2, 4.6, 6.8, 10, 15, 22, 32)
KIND_ARRIVES = (0, 1, 2, 3, 5, 6, 8, 10, 12, 13)  # the stage at which each kind first visits a town
KIND_MIX = (2, 3, 4, 3, 2, 1)  # draw weights from the richest kind down; the last serves all poorer kinds
WAVE_OPENERS = 2  # customers of a modest kind who step off each train first

# The purse of the second richest kind, over what the shops should take halfway through a level. The richest
# kind carries more still, so an upgrade always pays. Raise it for fewer smiles and more gold.
PURSE_REACH = 0.8
FIRST_PURSE = 0.8  # on arriving in a town, over the price of its first goods
TOWN_PURSE_JUMP = 1.5  # of the purse base, on moving to the next town

# --- The level at which each feature opens

UNLOCKS = {
    "quests": 2, "factory": 3, "managers": 4, "sign_in": 5, "research": 6, "daily_tasks": 7, "bosses": 8,
    "ornaments": 9, "achievements": 10, "double_income": 11, "road_sign": 13, "store": 18, "activities": 31,
    "gold_store": 46,
}
RESEARCH_LEVELS_APART = 1.45

# --- What the build holds the simulated player to, and tools/pace.py the bot, in minutes

FREE_PLAY_WITHIN = 4
SECOND_SHOP_WITHIN = 3
FIRST_TOWN_TAKES = (40, 70)
WHOLE_GAME_TAKES = (8 * 60, 14 * 60)
LONGEST_LULL = (3, 10, 10, 10)  # by town: without a purchase or a level
