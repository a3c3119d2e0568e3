#!/usr/bin/env python3
"""Lists the include circles among the project's modules.

A module is a header and its source of the same name (NIRXml.h and NIRXml.cpp):
module A depends on module B when A's header or A's source includes B's header.
A circle is a group of modules each of which reaches all the others that way; its
members cannot be understood, tested or moved one without the others.

    scripts/cicli_include.py [--root DIR] [--vieta FOLDER ...] [FOLDER ...]

The folders (default: Src Ctrls) are read below --root (default: the project).
Every circle is printed, one a line, with one shortest way round it. With --vieta
the exit status is 1 when a circle has a module in one of those folders.
"""

import argparse
import os
import re
import sys
from collections import deque

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SORGENTI = (".h", ".hpp", ".cpp", ".cc")


def leggi_file(root, cartelle):
    files = []
    for c in cartelle:
        base = os.path.join(root, c)
        for d, _, nomi in os.walk(base):
            for n in nomi:
                if n.endswith(SORGENTI):
                    files.append(os.path.relpath(os.path.join(d, n), root))
    return sorted(files)


def risolvi(root, da, nome, per_nome):
    """The project file an include names: beside the includer, from the root, or,
    for a bare name found on a library's include path, the one file of that name."""
    for cand in (os.path.join(os.path.dirname(da), nome), nome):
        cand = os.path.normpath(cand)
        if os.path.isfile(os.path.join(root, cand)):
            return cand
    trovati = per_nome.get(os.path.basename(nome), [])
    return trovati[0] if len(trovati) == 1 else None


def modulo(path):
    return os.path.splitext(path)[0]


def grafo(root, files):
    per_nome = {}
    for f in files:
        per_nome.setdefault(os.path.basename(f), []).append(f)
    archi = {modulo(f): set() for f in files}
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as fh:
            for riga in fh:
                m = INCLUDE.match(riga)
                if not m:
                    continue
                incluso = risolvi(root, f, m.group(1), per_nome)
                # Only the folders read: a header outside them closes no circle here.
                if incluso and modulo(incluso) in archi and modulo(incluso) != modulo(f):
                    archi[modulo(f)].add(modulo(incluso))
    return archi


def componenti_forti(archi):
    """Tarjan's strongly connected components, without recursion."""
    indice, basso, sulla_pila, pila, comp = {}, {}, set(), [], []
    contatore = 0
    for inizio in sorted(archi):
        if inizio in indice:
            continue
        lavoro = [(inizio, iter(sorted(archi[inizio])))]
        indice[inizio] = basso[inizio] = contatore
        contatore += 1
        pila.append(inizio)
        sulla_pila.add(inizio)
        while lavoro:
            v, figli = lavoro[-1]
            avanzato = False
            for w in figli:
                if w not in indice:
                    indice[w] = basso[w] = contatore
                    contatore += 1
                    pila.append(w)
                    sulla_pila.add(w)
                    lavoro.append((w, iter(sorted(archi[w]))))
                    avanzato = True
                    break
                if w in sulla_pila:
                    basso[v] = min(basso[v], indice[w])
            if avanzato:
                continue
            lavoro.pop()
            if lavoro:
                basso[lavoro[-1][0]] = min(basso[lavoro[-1][0]], basso[v])
            if basso[v] == indice[v]:
                c = []
                while True:
                    w = pila.pop()
                    sulla_pila.discard(w)
                    c.append(w)
                    if w == v:
                        break
                if len(c) > 1:
                    comp.append(sorted(c))
    return sorted(comp)


def giro_breve(archi, membri):
    """One shortest way from the first member back to itself inside the circle."""
    dentro = set(membri)
    inizio = membri[0]
    prima = {}
    coda = deque([inizio])
    while coda:
        v = coda.popleft()
        for w in sorted(archi[v] & dentro):
            if w == inizio:
                giro = [v]
                while giro[-1] != inizio:
                    giro.append(prima[giro[-1]])
                return list(reversed(giro)) + [inizio]
            if w not in prima:
                prima[w] = v
                coda.append(w)
    return membri


def main():
    qui = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description="Lists the include circles among the project's modules.")
    p.add_argument("--root", default=qui)
    p.add_argument("--vieta", action="append", default=[],
                   help="a folder in which no circle may have a module (repeatable)")
    p.add_argument("cartelle", nargs="*", default=["Src", "Ctrls"])
    a = p.parse_args()

    archi = grafo(a.root, leggi_file(a.root, a.cartelle))
    cerchi = componenti_forti(archi)
    vietati = []
    for c in cerchi:
        print(" -> ".join(giro_breve(archi, c)))
        if len(c) > 2:
            print("    all of: " + ", ".join(c))
        if any(os.path.normpath(m).startswith(os.path.normpath(v) + os.sep) for m in c for v in a.vieta):
            vietati.append(c)
    print(f"{len(cerchi)} include circles among {len(archi)} modules")
    if vietati:
        print(f"{len(vietati)} of them in {', '.join(a.vieta)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
