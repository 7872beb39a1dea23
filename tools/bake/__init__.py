# SPDX-License-Identifier: GPL-3.0-or-later
"""Bakes the sources under content/ into what the game loads. See docs/baking.md."""
