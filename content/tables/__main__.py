"""Prints how the simulated player fares, level by level: `cd content && python3 -m tables`."""

from . import make_tables, simulation

print(simulation.report(simulation.Player(make_tables()).play()))
