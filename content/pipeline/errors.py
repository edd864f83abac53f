"""The one error of the content build."""


class ContentError(Exception):
    """A fault in the sources or a missing tool. Its text is all that the reader needs."""
