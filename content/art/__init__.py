"""The pictures that belong to no town and no panel: the cast, the wares, the news, the comics and the title."""


def build(pack):
    # Imported here, because other producers use this package's helpers and need none of these.
    from . import cast, chests, hud, promotion, story, wares

    for subject in (cast, chests, hud, promotion, story, wares):
        subject.build(pack)
