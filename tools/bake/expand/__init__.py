"""Expanders: each module here with INPUTS and expand(content, out) writes further sources."""
