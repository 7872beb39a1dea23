# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles, as a file of each layer, an include of a header of the nearest layer above it and of
the nearest beside it in every spelling that reaches the file, and a control that includes the
layer's own header. The build must refuse each of the first and take the second.

usage: python3 layer_probes.py BUILD
"""
import json
from concurrent.futures import ThreadPoolExecutor
import os
import re
import shlex
import subprocess
import sys
import tempfile

build = os.path.realpath(sys.argv[1])
layers_folder = os.path.join(build, 'layers')
source_root = os.path.realpath(os.path.join(build, 'source', 'src'))


def read_maps():
    # The layers of the table, which each configuring writes anew; a map of a layer that is no
    # more stays behind in the folder.
    owned, uses = {}, {}
    for line in open(os.path.join(layers_folder, 'table.txt')):
        layer = line.split(':')[0]
        text = open(os.path.join(layers_folder, f'{layer}.modulemap')).read()
        owned[layer] = [os.path.normpath(os.path.join(layers_folder, header))
                        for header in re.findall(r'textual header "([^"]+)"', text)]
        uses[layer] = set(re.findall(r'use "([^"]+)"', text))
    return owned, uses


def command_of(layer, commands):
    for entry in commands:
        if f'-fmodule-name={layer} ' in entry['command'] + ' ':
            words = shlex.split(entry['command'])
            cut = words.index('-o')
            return [w for w in words[:cut] if w not in ('-MD',)] + ['-fsyntax-only']
    raise SystemExit(f'no source of the layer {layer} in compile_commands.json')


def spellings(header, own, probe_folder, link):
    below_src = os.path.relpath(header, source_root)
    top = below_src.split('/')[0]
    own_folder = os.path.dirname(own)
    climb = '../' * len(own_folder.split('/'))
    return {
        'up through the layer\'s own folder': f'{own_folder}/{climb}{below_src}',
        'by its path': below_src,
        'in angle brackets, up from the include folder': '<../../source/src/' + below_src + '>',
        'relative to the file': os.path.relpath(header, probe_folder),
        'by its whole path': header,
        'through a link': os.path.join(link, os.path.relpath(header, os.path.join(source_root, top))),
    }


def compiles(command, text, folder):
    probe = os.path.join(folder, 'probe.cpp')
    with open(probe, 'w') as out:
        out.write(text)
    done = subprocess.run(command + [probe], capture_output=True, text=True, cwd=build)
    return done.returncode == 0, done.stderr


def targets_of(layer, owned, uses):
    """The nearest layer above LAYER, the one that uses fewest others, and the nearest beside it,
    the one that shares most of what it uses; a layer of the screens has both."""
    others = [other for other in sorted(owned)
              if other != layer and other not in uses[layer] and owned[other]]
    above = sorted((o for o in others if layer in uses[o]), key=lambda o: len(uses[o]))
    beside = sorted((o for o in others if layer not in uses[o]),
                    key=lambda o: -len(uses[o] & uses[layer]))
    return [('above', other) for other in above[:1]] + [('beside', other) for other in beside[:1]]


def probe(layer, where, other, owned, command, folder):
    """The faults of LAYER's refusal of OTHER's header, which stands WHERE of it."""
    faults = []
    own = os.path.relpath(owned[layer][0], source_root)
    fine, errors = compiles(command, f'#include "{own}"\n', folder)
    if not fine:
        faults.append(f'{layer}: its own header {own} was refused:\n{errors}')
    header = owned[other][0]
    link = os.path.join(folder, 'linked')
    top = os.path.relpath(header, source_root).split('/')[0]
    os.symlink(os.path.join(source_root, top), link)
    for how, spelt in spellings(header, own, folder, link).items():
        include = spelt if spelt.startswith('<') else f'"{spelt}"'
        fine, errors = compiles(command, f'#include {include}\n', folder)
        # Only the layer's own include folder hides a header by its path; every other
        # spelling reaches the file, and the layer's map must be what refuses it.
        why = 'file not found' if how == 'by its path' else 'does not directly depend'
        first = next((line for line in errors.splitlines() if 'probe.cpp:1:' in line), '')
        if fine or why not in first:
            faults.append(f'{layer}: an include of {other}\'s header {how} ({include}), '
                          f'{where} it, was not refused as it should be:\n{errors}')
    return f'{layer}: refuses the headers of {other}, {where} it', faults


def main():
    owned, uses = read_maps()
    commands = json.load(open(os.path.join(build, 'compile_commands.json')))
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(4) as pool:
        jobs = []
        for layer in sorted(owned):
            for where, other in targets_of(layer, owned, uses):
                own_folder = os.path.join(folder, f'{layer}-{where}')
                os.mkdir(own_folder)
                jobs.append(pool.submit(probe, layer, where, other, owned,
                                        command_of(layer, commands), own_folder))
        results = [job.result() for job in jobs]
    faults = [fault for _, found in results for fault in found]
    print('\n'.join(said for said, _ in results))
    print('\n'.join(faults) or 'Every layer refuses the headers of the layers above and beside it.')
    return 1 if faults else 0


sys.exit(main())
