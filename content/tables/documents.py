"""The document office, and the favours that visitors ask there."""

from catalogue import CUSTOMERS, Text

from .codes import Reward
from .curves import tidy
from .plan import LEVELS
from .schema import numbered

OFFICE_AFTER_SHOP = 4
OFFICE_STAGE = 6  # it costs a minute of the takings expected at this stage
REFILL_SECONDS = 420
SECONDS_PER_LETTER = 0.02

# In minutes of takings, diamonds, levels' research points, levels' experience and production runs.
COSTS = {Reward.GOLD: 0.5, Reward.DIAMONDS: 2, Reward.RESEARCH: 0.125, Reward.EXP: 0, Reward.GOODS: 3}
REWARDS = {Reward.GOLD: 0.75, Reward.DIAMONDS: 2, Reward.RESEARCH: 0.125, Reward.EXP: 0.03125}

# How it turns out: nothing, the usual, a windfall.
OUTCOME_WEIGHTS = (8, 72, 20)
OUTCOME_FACTORS = (0, 1, 2)

# Who asks, for what, what they give back, the request and the thanks.
FAVOURS = [
    ("rabbit", Reward.GOLD, [Reward.EXP],
     Text("I've brought the family for the day. Could you help with forty-one return tickets?",
          "我带全家来玩一天。能帮忙买四十一张回程票吗？"),
     Text("Forty-three, as it turns out. We'll tell all our cousins!", "结果是四十三张。我们会告诉所有表亲的！")),
    ("rabbit", Reward.GOODS, [Reward.GOLD],
     Text("The school fair is tomorrow and our stall is bare. Any stock to spare?", "学校明天办义卖，我们的摊位还空着。有多余的货吗？"),
     Text("Sold out by noon! Here's your share.", "中午就卖光啦！这是你的那份。")),
    ("hamster", Reward.GOODS, [Reward.DIAMONDS],
     Text("I need a few small things for the winter. Quite a lot of a few small things.", "我想囤一点点过冬的东西。是很多个一点点。"),
     Text("Mmf! Mmf-mmf! (He found these while making room.)", "唔！唔唔！（这是他腾地方时翻出来的。）")),
    ("hamster", Reward.RESEARCH, [Reward.GOLD, Reward.EXP],
     Text("I've invented a wheel that goes nowhere, very fast. Will you check my sums?", "我发明了一种跑得飞快却哪儿也不去的轮子。帮我验算一下？"),
     Text("It lights the whole street! Have the first month's earnings.", "它点亮了整条街！第一个月的收入送给你。")),
    ("frog", Reward.GOLD, [Reward.RESEARCH],
     Text("Our choir needs a new lily pad. The basses went through the last one.", "合唱团需要一片新荷叶，上一片被男低音踩穿了。"),
     Text("We've learnt so much about buoyancy. Take our notes!", "我们学到了不少浮力知识，笔记送给你！")),
    ("frog", Reward.DIAMONDS, [Reward.GOLD, Reward.RESEARCH],
     Text("I am, in fact, a prince. I just need a small deposit to prove it.", "其实我是个王子，只差一小笔押金就能证明。"),
     Text("Nobody is more surprised than I am. The palace sends its thanks!", "没人比我更吃惊了。王宫向你致谢！")),
    ("pig", Reward.GOODS, [Reward.GOLD],
     Text("My brothers built in straw and sticks. Please, have you anything sturdier?", "我的兄弟用稻草和树枝盖房子。你有结实点的材料吗？"),
     Text("It didn't even wobble. Worth every coin!", "房子连晃都没晃一下，这钱花得值！")),
    ("pig", Reward.GOLD, [Reward.DIAMONDS],
     Text("I'm opening a mud spa. All I lack is money. I have the mud.", "我要开一家泥浴馆。万事俱备，只缺钱。泥是现成的。"),
     Text("Look what turned up at the bottom of the deep end!", "快看，深水区底下挖出了什么！")),
    ("raccoon", Reward.GOLD, [Reward.DIAMONDS],
     Text("Psst. One mystery box, barely used. No peeking.", "嘘——神秘盒子一个，九成新，不许偷看。"),
     Text("Wait, THAT was in there? Well, a deal's a deal.", "等等，里面居然是这个？唉，说话算话。")),
    ("raccoon", Reward.GOODS, [Reward.RESEARCH],
     Text("Give me your dented tins and I'll show you what recycling can do.", "把压瘪的罐头都给我，让你见识一下变废为宝。"),
     Text("Washed them all twice. Here's how it's done.", "每个都洗了两遍。诀窍都写在这儿了。")),
    ("koala", Reward.GOLD, [Reward.EXP],
     Text("I slept through my stop. Three days ago. Could you lend me the fare?", "我睡过站了，是三天前的事。能借我点车费吗？"),
     Text("Nicest town I ever woke up in. I'll spread the... zzz.", "这是我醒来见过最好的小镇。我会到处宣……呼……")),
    ("koala", Reward.RESEARCH, [Reward.DIAMONDS],
     Text("I'm writing the definitive study of naps. May I use your library?", "我在写一部午睡学巨著，能借用你们的资料吗？"),
     Text("It won a prize! The judges couldn't keep their eyes open.", "获奖啦！评委们读得眼睛都睁不开。")),
    ("fox", Reward.DIAMONDS, [Reward.GOLD, Reward.EXP],
     Text("A once-in-a-lifetime opportunity, my friend. The third this week.", "朋友，这可是一生一次的机会。本周第三回了。"),
     Text("You look surprised. I always pay my partners.", "你好像很意外？我从不亏待合伙人。")),
    ("fox", Reward.GOODS, [Reward.GOLD],
     Text("I have a buyer for anything in a crate. Have you anything in a crate?", "只要是装在箱子里的东西，我都有买家。你有吗？"),
     Text("She only wanted the crates, but she paid handsomely.", "她其实只想要箱子，不过出手很大方。")),
    ("bear", Reward.GOODS, [Reward.GOLD, Reward.EXP],
     Text("Just a light snack before bed. I'll be in bed until April.", "睡前想吃点小点心。这一觉要睡到四月。"),
     Text("Just right. Not too much, not too little.", "不多不少，刚刚好。")),
    ("bear", Reward.GOLD, [Reward.RESEARCH],
     Text("The bees and I have reached a settlement. It's rather expensive.", "我和蜜蜂达成和解了，就是赔款有点贵。"),
     Text("They even shared their plans. Hexagons! Who knew?", "它们还分享了图纸。六边形！谁想得到？")),
    ("panda", Reward.GOLD, [Reward.EXP],
     Text("All my life I've wanted a colour photograph of myself.", "我这辈子最大的心愿，就是拍一张彩色照片。"),
     Text("Your town came out beautifully. It's on all the postcards!", "你的小镇拍出来真好看，已经印上明信片啦！")),
    ("panda", Reward.RESEARCH, [Reward.GOLD],
     Text("Bamboo rails! They'd grow to the next town by themselves. Help me test it?", "竹子铁轨！它能自己长到下一站。帮我试验一下？"),
     Text("I ate the prototype, but the recipe is selling well.", "样品被我吃了，不过菜谱卖得很好。")),
    ("tiger", Reward.DIAMONDS, [Reward.GOLD, Reward.RESEARCH],
     Text("It's my mother's birthday and I forgot. You have never heard her roar.", "今天是我妈妈生日，我给忘了。你是没听过她吼。"),
     Text("She purred! I owe you my stripes.", "她高兴得直打呼噜！你是我的大恩人。")),
    ("tiger", Reward.GOODS, [Reward.DIAMONDS],
     Text("I'm coming to tea. I should warn you that I tend to finish everything.", "我要来喝下午茶。先说好，我一般会把东西全吃光。"),
     Text("Delightful. Do accept a little something for the crockery.", "真是愉快。这点心意，就当赔茶具吧。")),
]


def _weights(kinds, chosen):
    # The game draws from 1 to the total, so small weights would be drawn unfairly.
    return [100 if kind in chosen else 0 for kind in kinds]


def _favour(animal, cost, rewards, request, thanks):
    return dict(rate=100, NumReward=len(rewards), awardTyep=_weights(REWARDS, rewards), awardNum=list(REWARDS.values()),
                expendTyep=_weights(COSTS, [cost]), expendNum=list(COSTS.values()), describe=request, name=thanks,
                CD=SECONDS_PER_LETTER, awardRand=OUTCOME_WEIGHTS, awardTyepIn=OUTCOME_FACTORS,
                viewId=[customer.animal for customer in CUSTOMERS].index(animal))


def tables():
    return {
        "TaskRandom": numbered(_favour(*favour) for favour in FAVOURS),
        "TaskShopPre": [dict(id=level, shop=OFFICE_AFTER_SHOP, neeDgold=tidy(plan.income(OFFICE_STAGE)),
                             num=3 + plan.town.id, numAdd=1, CD=REFILL_SECONDS) for level, plan, _ in LEVELS],
    }
