"""What the shops have in common: where they stand on the plot, and a front with a door and a window of wares."""
from art.draw import GOLD, rect, shade

from .. import facades, props
from ..builder import Builder
from ..sketch import WHITE, WOOD, Block, spread

# The door stays put while the shop grows to the left and to the back. The yard is the strip beside the shop.
DOOR_X, FRONT, RIGHT, YARD = 16, 40, 36, 55


class Premises(Builder):
    """A sketch of one shop at one stage."""

    def __init__(self, style, stage):
        super().__init__(style)
        self.stage = stage
        self.grand = stage == 3

    def by_stage(self, *values):
        """One of four values. A shop of three looks skips stage 1, and gives 0 for it."""
        return values[self.stage]

    def footprint(self):
        w, d = self.by_stage((76, 60), (92, 80), (98, 90), (102, 98))
        return Block(RIGHT - w, FRONT - d, 0, w, d, self.by_stage(52, 58, 58, 58))

    def shop(self, wall, accent, wares, material=None, upstairs=None, awning=True, storeys=None):
        """Draws the walls, with a second storey from stage 2 on. Returns the block that the roof goes on."""
        top = ground = self.walls(self.footprint(), wall, material)
        if material is not facades.glazing:
            self.windows(ground, accent, front=False, sill=17)
        self.shopfront(ground, accent, wares)
        if (storeys or self.by_stage(1, 1, 2, 2)) == 2:
            ledge = self.cornice(ground, GOLD if self.grand else shade(accent, -0.1), 3, 2)
            top = self.storey(ground.above(38)._replace(z=ledge.top), upstairs or wall, accent, material)
        if awning and self.stage:
            fit = self.porch if self.style.material is facades.planks else self.awning
            fit(ground.x + 1, FRONT, 58, ground.w - 2, accent)
        return top

    def shopfront(self, ground, accent, wares):
        self.on_front(ground, facades.display(7, ground.w - 46, wares, self.style.glass, WHITE if self.stage else WOOD))
        self.door(ground, DOOR_X, accent)
        self.floor(
            rect(
                DOOR_X - 13,
                FRONT,
                26,
                32 if self.grand else 12,
                "#d9534f" if self.grand else shade(accent, 0.2),
                2,
                facades.rimmed(GOLD, 2) if self.grand else "",
            )
        )

    def round_shop(self, r, h, colours, accent, wares, facets=24):
        """A round ground floor with a porch for the door. Returns its centre and the height of its top."""
        x, y = DOOR_X - 24, FRONT - r - 2
        self.shadow(x - r, y - r, 2 * r, 2 * r, r)
        self.cylinder(x, y, 0, r, h, colours, facets=facets)
        self.on_side(Block(x, y, 0, r - 1, 0, 0), self.style.window(0, -15, accent))
        porch = self.walls(
            Block(x - 32, FRONT - 12, 0, 72, 12, 45), colours if isinstance(colours, str) else colours[0], facades.plain
        )
        self.shopfront(porch, accent, wares)
        self.awning(porch.x - 2, FRONT - 12, 57, porch.w + 4, accent, depth=18)
        return x, y, h

    def stock(self, draw, *wares):
        """A row of goods under the window, longer at every stage."""
        for x, ware in reversed(list(zip(spread(3, -8, -68), wares[: self.by_stage(1, 2, 3, 3)]))):
            draw(self, x, FRONT + 20, ware)

    def festoon(self, block, colours=props.FESTIVE):
        """Bunting under the eaves of a shop at its grandest."""
        if self.grand:
            z, corner = block.top - 3, (block.right + 8, block.front + 8)
            self.garland((block.x - 6, corner[1], z), (*corner, z), colours, self.style.snowy)
            self.garland((*corner, z), (corner[0], block.y - 6, z), colours, self.style.snowy)

    def sign(self, ware, x, y, z, rim, r=15):
        """A round sign that faces the player."""
        self.upright(x, y, z, facades.medallion(ware, 0, 0, r, GOLD if self.grand else rim))
