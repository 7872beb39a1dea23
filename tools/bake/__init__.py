"""Bakes the sources under content/ into what the game loads. See docs/baking.md."""
