#!/usr/bin/python3
"""Looks for one window of a program on the accessibility bus (AT-SPI), as a screen
reader would, and checks that its fields carry their labels' names and that its
buttons are there.

    accessibilita.py PROGRAM WINDOW [--campo NAME]... [--bottone NAME]...

Exit status 0 when everything is found; 1, with what the bus shows, when not.
"""
import argparse
import sys
import time

import pyatspi

CAMPI = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
         pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_CHECK_BOX,
         pyatspi.ROLE_RADIO_BUTTON}
FINESTRE = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW}


def figli(nodo):
    for i in range(nodo.childCount):
        try:
            f = nodo.getChildAtIndex(i)
        except Exception:
            continue
        if f is not None:
            yield f


def discendenti(nodo, profondita=12):
    for f in figli(nodo):
        yield f
        if profondita > 0:
            yield from discendenti(f, profondita - 1)


def descrivi(nodo, rientro=0, profondita=8):
    righe = ["  " * rientro + "[%s] %r" % (nodo.getRoleName(), nodo.name)]
    if profondita > 0:
        for f in figli(nodo):
            righe += descrivi(f, rientro + 1, profondita - 1)
    return righe


def trova_finestra(programma, titolo):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in figli(desktop):
        if app.name != programma:
            continue
        for finestra in figli(app):
            if finestra.getRole() in FINESTRE and finestra.name == titolo:
                return app, finestra
    return None, None


def main():
    a = argparse.ArgumentParser()
    a.add_argument("programma")
    a.add_argument("finestra")
    a.add_argument("--campo", action="append", default=[])
    a.add_argument("--bottone", action="append", default=[])
    a.add_argument("--attesa", type=float, default=20.0)
    o = a.parse_args()

    fine = time.monotonic() + o.attesa
    app = finestra = None
    while time.monotonic() < fine:
        app, finestra = trova_finestra(o.programma, o.finestra)
        if finestra is not None:
            break
        time.sleep(0.2)
    if finestra is None:
        print("finestra %r del programma %r non trovata; il bus mostra:" % (o.finestra, o.programma))
        print("\n".join(descrivi(pyatspi.Registry.getDesktop(0), 0, 3)))
        return 1

    nodi = list(discendenti(finestra))
    mancanti = []
    for nome in o.campo:
        if not any(n.getRole() in CAMPI and n.name == nome for n in nodi):
            mancanti.append("campo %r" % nome)
    for nome in o.bottone:
        if not any(n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == nome for n in nodi):
            mancanti.append("bottone %r" % nome)
    if mancanti:
        print("nella finestra %r mancano: %s" % (o.finestra, ", ".join(mancanti)))
        print("\n".join(descrivi(finestra)))
        return 1
    print("finestra %r: %d campi e %d bottoni trovati" % (o.finestra, len(o.campo), len(o.bottone)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
