"""The game's tables. pace.py holds the knobs, plan.py the model, and each other module makes the rows of a feature."""

from pipeline import ContentError

from . import assets, checks, constants, documents, factory, offers, ornaments, quests, rewards, schema, shops, staff, towns


def make_tables():
    """Table name -> its rows, each a dict by column."""
    tables = {name: [] for name in schema.UNREAD_TABLES}
    for feature in (constants, towns, shops, factory, ornaments, staff, quests, rewards, documents, offers):
        tables.update(feature.tables())
    return tables


def build(pack):
    tables = make_tables()
    for name in (*schema.COLUMNS, *schema.UNREAD_TABLES):
        pack.text(f"{name}_Data".lower(), f"{name}_Data", schema.as_json(name, tables[name], pack.texts))
    assets.expect(pack, tables)
    if problems := checks.problems(tables):
        raise ContentError("\n  ".join(["the game would not play well with these tables:", *problems]))
