"""What the managers and the research items do and cost."""

from catalogue import MANAGERS, RESEARCH, Text

from . import curves
from .codes import Bonus, Pool, ResearchPayment, Skill
from .curves import tidy
from .plan import income_at, research_level
from .schema import numbered

STARS = 5
STAR_PRICE_GROWTH = 60  # about what a town's takings grow in six or seven levels
SERVICE_STEP = 5  # percent
MANAGER_AWARD = 3

# In the catalogue's order: trained skill, second skill, grade (1 to 3), hiring pool, diamonds,
# and the level at which the first training costs a minute's takings.
MANAGER_TERMS = [
    (Skill.GOLD, Skill.STORAGE, 1, Pool.COMMON, 0, 6),  # Clover, whom the first play hires
    (Skill.STORAGE, Skill.GOLD, 1, Pool.COMMON, 20, 6),
    (Skill.SERVICE, Skill.ONLINE, 1, Pool.COMMON, 25, 7),
    (Skill.ONLINE, Skill.CAPACITY, 1, Pool.COMMON, 30, 8),
    (Skill.OFFLINE, Skill.GOLD, 1, Pool.COMMON, 30, 8),
    (Skill.CAPACITY, Skill.ONLINE, 1, Pool.COMMON, 35, 9),
    (Skill.CRIT, Skill.STORAGE, 1, Pool.COMMON, 35, 9),
    (Skill.CARS, Skill.GOLD, 1, Pool.COMMON, 40, 10),
    (Skill.BOSS, Skill.ONLINE, 1, Pool.COMMON, 40, 10),
    (Skill.GOLD, Skill.CAPACITY, 2, Pool.ADVANCED, 80, 22),
    (Skill.UNITS, Skill.STORAGE, 2, Pool.ADVANCED, 100, 24),
    (Skill.SERVICE, Skill.UNITS, 2, Pool.ADVANCED, 80, 22),
    (Skill.ONLINE, Skill.STORAGE, 2, Pool.ADVANCED, 90, 24),
    (Skill.OFFLINE, Skill.ONLINE, 2, Pool.NOT_FOR_HIRE, 0, 18),  # Professor Hoot
    (Skill.CRIT, Skill.GOLD, 2, Pool.ADVANCED, 120, 26),
    (Skill.BOSS, Skill.GOLD, 2, Pool.ADVANCED, 100, 26),
    (Skill.CARS, Skill.ONLINE, 2, Pool.NOT_FOR_HIRE, 0, 34),
    (Skill.CAPACITY, Skill.GOLD, 3, Pool.NOT_FOR_HIRE, 0, 38),
    (Skill.ONLINE, Skill.UNITS, 3, Pool.NOT_FOR_HIRE, 0, 46),
    (Skill.UNITS, Skill.ONLINE, 2, Pool.NOT_FOR_HIRE, 0, 36),
    (Skill.STORAGE, Skill.GOLD, 3, Pool.NOT_FOR_HIRE, 0, 48),
    (Skill.CRIT, Skill.CAPACITY, 2, Pool.NOT_FOR_HIRE, 0, 21),  # Miso
    (Skill.GOLD, Skill.UNITS, 2, Pool.NOT_FOR_HIRE, 0, 26),  # Biscuit
]

BONUS_TEXTS = {
    Bonus.CAPACITY: Text("Every shop serves {0} more at a time.", "所有店铺可多接待{0}位顾客。"),
    Bonus.WAVE: Text("Every train brings {0} more.", "每班火车多带来{0}位顾客。"),
    Bonus.SERVICE: Text("Service takes {0}% less time.", "服务时间缩短{0}%。"),
    Bonus.PRICE: Text("All goods sell for {0}% more.", "所有商品售价提高{0}%。"),
    Bonus.WALK: Text("Visitors' walking time {0}%.", "顾客步行时间{0}%。"),
    Bonus.ORNAMENT: Text("Ornament bonuses grow by {0}%.", "装饰物加成提高{0}%。"),
    Bonus.STATUE: Text("The statue yields {0} more each time.", "雕像每次多产出{0}颗钻石。"),
    Bonus.SUPPLY: Text("Vans load and unload in {0}% less time.", "货车装卸时间缩短{0}%。"),
}


def _manager(n, manager, terms):
    skill, second_skill, grade, pool, diamonds, training_level = terms
    stars = grade - 1
    first_training = income_at(training_level)
    return dict(
        id=n, ImgId=n, directName=manager.name, powerDes=manager.about, star=stars, SkillType=skill,
        unbSkills=second_skill, refreshType=pool, buyDiamond=diamonds,
        studyExpend=tidy(first_training / STAR_PRICE_GROWTH ** stars),
        salary=0.01 * grade, salaryMax=0.005, durable=100, restoreDurable=50, IsJobTime=600,
        goldBonus=100 + 10 * grade, goldAdd=[5 * grade] * STARS,
        online=10 * grade, onlineAdd=[5 * grade] * STARS,
        offline=50 * grade, offlineAdd=[20 * grade] * STARS,
        crit=10 * grade, critAdd=[3 * grade] * STARS, critDamage=250,
        serveCD=2 * grade, serveCDMinus=[2 * grade + star for star in range(1, STARS + 1)],
        AddShopCapacity=[1, 2, 2, 3, 4, 5], AddShopNum=[1, 1, 2, 2, 3, 4], subBossCd=[4, 6, 8, 10, 12, 15],
        AddShopStorageCap=[grade * units for units in (30, 60, 100, 150, 210, 280)], CarCd=[5, 8, 11, 14, 17, 20])


def _research(item, awards):
    bonus = Bonus[item.bonus.upper()]
    if bonus == Bonus.STATUE:
        payment, price = ResearchPayment.DIAMONDS, 10 * item.step
    else:
        payment, price = ResearchPayment.RESEARCH, tidy(1.6 * curves.research_points(research_level(item)))
    # The game subtracts the walking bonus from the speed.
    amount = -item.amount if bonus == Bonus.WALK else item.amount
    return dict(id=item.id, scieType=item.column, addType=bonus, property=str(amount), scienceName=item.name,
                Des=BONUS_TEXTS[bonus], iocn=item.icon, isShow=1, timeCD=30 * round(1.13 ** item.id), resType=payment,
                unlockLevel=price, awardId=awards.index(item.manager) if item.manager >= 0 else -1)


def tables():
    awards = [item.manager for item in RESEARCH if item.manager >= 0]
    managers = [_manager(n, *entry) for n, entry in enumerate(zip(MANAGERS, MANAGER_TERMS, strict=True))]
    service_steps = max(row["serveCDMinus"][-1] for row in managers) + 1
    return {
        "Direct": managers,
        "DirectServeCD": numbered(dict(num=SERVICE_STEP * step) for step in range(service_steps)),
        "NpcStudy": numbered((dict(expGold=0, mathPow=0, method=STAR_PRICE_GROWTH ** star) for star in range(STARS)),
                             1),
        "Science": [_research(item, awards) for item in RESEARCH],
        "ScienceAward": numbered(dict(type=MANAGER_AWARD, awardNum=manager) for manager in awards),
    }
