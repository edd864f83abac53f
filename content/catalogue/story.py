"""The comics: the opening, then the arrival in each town. A page is one picture and one caption."""

from typing import NamedTuple

from .text import Text


class Page(NamedTuple):
    name: str  # its template is comic_NAME
    scene: str  # what the picture shows
    caption: Text


class Comic(NamedTuple):
    subtitle: Text
    pages: tuple


def _comic(key, subtitle, *pages):
    return Comic(subtitle, tuple(Page(f"{key}{n}", scene, Text(en, zh)) for n, (scene, en, zh) in enumerate(pages, 1)))


COMICS = [
    _comic("opening", Text("Once, a little railway ran all the way to the sea...", "从前，有一条小铁路，一直通向大海……"),
           ("Dusk. Biscuit waits alone on an overgrown platform under the old oak.",
            "Then the trains stopped coming. Only Biscuit still waited on the platform.",
            "后来，火车不再来了。只有饼干还守在站台上。"),
           ("An acorn drops on Biscuit's head; beside him lies a letter with a key.",
            "One day the old oak dropped an acorn, and the post brought news: a new stationmaster!",
            "一天，老橡树落下一颗橡果，邮差也捎来消息：新站长要来了！"),
           ("Morning. A small train steams in; Biscuit, Miso and Pip wave.",
            "That's you. Welcome to Acorn Junction!", "那就是你。欢迎来到橡果小站！")),
    _comic("meadow", Text("Acorn Meadow, where it all began.", "橡果草甸，一切开始的地方。"),
           ("The train crosses green hills towards the oak.",
            "You can smell the bakery two hills before you see it.", "还隔着两座山丘，就闻到了面包的香气。"),
           ("Mayor Leo and Pip on the busy platform, with bunting.",
            "Mayor Leo has prepared a short speech. Pip has brought a pillow.", "雷欧镇长准备了简短的致辞。皮皮带来了枕头。"),
           ("The friends picnic under the old oak.",
            "However far the line runs, the old oak keeps your place.", "无论铁路通到多远，老橡树下总留着你的位置。")),
    _comic("oasis", Text("Beyond the hills, the rails ran into the sand.", "翻过山丘，铁轨伸进了茫茫沙海。"),
           ("The train crosses dunes under a huge sun; Biscuit pants at the window.",
            "Three days of dunes. Biscuit asked \"Are we there yet?\" at every one.", "走了三天沙丘，每过一座，饼干都要问：“到了吗？”"),
           ("Palms round a blue pool and shuttered stalls; Miso holds a drink.",
            "The bazaar was fast asleep. \"Start with cold drinks,\" purred Miso.", "集市睡得正香。“先从冷饮卖起吧。”味噌咕噜着说。"),
           ("Biscuit and Pip plant an acorn by the water; a seedling shows.",
            "You planted an acorn by the spring. A little shade, for later.", "你在泉边种下一颗橡果，留给将来一片阴凉。")),
    _comic("canyon", Text("Next stop: the town that the copper left behind.", "下一站：被铜矿遗忘的小镇。"),
           ("The train on a trestle bridge between red cliffs.",
            "The bridge creaked. Everyone breathed in to be lighter.", "木桥吱呀作响，大家都吸着肚子，想变轻一点。"),
           ("Night. Professor Hoot with a telescope under a sky full of stars.",
            "\"They dug for treasure,\" said Professor Hoot, \"and never once looked up.\"",
            "“他们只顾埋头挖宝，”呼呼教授说，“却从没抬头看过。”"),
           ("Sunrise. A seedling in an old mine cart; the friends cheer.",
            "This acorn went into an old mine cart. It seemed to like it there.", "这颗橡果种进了旧矿车里。看起来，它很喜欢。")),
    _comic("harbour", Text("One acorn left, and one more stop.", "还剩一颗橡果，还剩最后一站。"),
           ("The train ploughs through snow and firs under the northern lights.",
            "North, and north again, until the steam fell back as snow.", "向北，再向北，直到蒸汽都化成了雪花。"),
           ("A harbour with a lighthouse and a bell; Biscuit sees the sea.",
            "The harbour bell rang for the first train in years. Biscuit had something in his eye.",
            "港口的钟为多年来的第一班火车敲响。饼干说，是雪迷了眼睛。"),
           ("All five friends round a seedling wrapped in a scarf, by the sea.",
            "From the oak to the sea, the line is awake. Now, who's for cocoa?", "从橡树到大海，整条铁路都醒来了。来，谁要热可可？")),
]
