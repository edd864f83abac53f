"""Turns what the producers describe into bundles. A producer needs only the names below and the `pack` it is given."""
from .errors import ContentError
from .pack import Pack
from .pictures import Picture
from .sounds import Score, Synth

__all__ = ["ContentError", "Pack", "Picture", "Score", "Synth"]
