"""Everything that stands in a town, drawn isometrically. The `towns` producer packs these pictures."""
