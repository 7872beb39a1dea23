# SPDX-License-Identifier: GPL-3.0-or-later
"""Expanders: each module here with INPUTS and expand(content, out) writes further sources."""
