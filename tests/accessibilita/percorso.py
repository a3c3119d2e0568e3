#!/usr/bin/python3
"""Walks the pages of a saved note over the accessibility bus (AT-SPI), as a screen
reader meets them: the program is started on a copy of the note, and on every page
each control a user fills or presses must have a name. The page then goes on by
Alt+A ("&Avanti"), typed through the bus; the walk ends on the summary page.

    percorso.py PROGRAM NOTE.xml [--pagine N]

Exit status 0 when every page was walked and every control had a name; 1, with the
page and what the bus shows of each unnamed control, when not.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from accessibilita import descrivi, figli

FINESTRE = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}
# What a user fills, chooses or presses.
CONTROLLI = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
             pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
             pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
             pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
             pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK,
             pyatspi.ROLE_SLIDER}
ALT_L = 64   # the key code of the left Alt in Xvfb's keyboard
# Their items are named by what they show; an empty cell is no control.
CONTENITORI = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
               pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SCROLL_BAR}


def visibile(nodo):
    s = nodo.getState()
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def controlli(nodo, profondita=20):
    for f in figli(nodo):
        try:
            ruolo = f.getRole()
            if not visibile(f):
                continue
        except Exception:
            continue
        if ruolo in CONTROLLI:
            yield f
        if ruolo not in CONTENITORI and profondita > 0:
            yield from controlli(f, profondita - 1)


def applicazione(pid):
    """The program on the bus, by its process."""
    for app in figli(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def finestra_attiva(app):
    """The window on top: the active one, else the last one showing."""
    ultima = None
    for f in figli(app):
        try:
            if f.getRole() not in FINESTRE or not visibile(f):
                continue
            if f.getState().contains(pyatspi.STATE_ACTIVE):
                return f
        except Exception:
            continue
        ultima = f
    return ultima


def aspetta(condizione, secondi=30.0):
    fine = time.monotonic() + secondi
    while time.monotonic() < fine:
        try:
            r = condizione()
        except Exception:
            r = None
        if r:
            return r
        time.sleep(0.1)
    return None


def bottone(finestra, nome):
    for c in controlli(finestra):
        if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == nome:
            return c
    return None


def descrivi_controllo(c):
    try:
        testo = c.queryText().getText(0, -1)
    except Exception:
        testo = ""
    return "[%s] testo %r, descrizione %r, genitore [%s] %r" % (
        c.getRoleName(), testo, c.description, c.parent.getRoleName(), c.parent.name)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("programma")
    a.add_argument("nota")
    a.add_argument("--pagine", type=int, default=0, help="pagine attese (0: non controllato)")
    o = a.parse_args()

    casa = tempfile.mkdtemp(prefix="percorso-a11y-")
    nota = os.path.join(casa, os.path.basename(o.nota))
    shutil.copy(o.nota, nota)
    info = os.path.splitext(o.nota)[0] + ".ini"
    if os.path.exists(info):
        shutil.copy(info, os.path.splitext(nota)[0] + ".ini")
    ambiente = dict(os.environ, HOME=casa, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    programma = subprocess.Popen([o.programma, nota], env=ambiente,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    errori = []
    pagine = []
    try:
        app = aspetta(lambda: applicazione(programma.pid))
        if app is None:
            print("il programma %r non compare sul bus" % o.programma)
            return 1
        precedente = None
        while True:
            pagina = aspetta(lambda: (lambda f: f if f is not None
                                      and (bottone(f, "Avanti") or bottone(f, "Stampa")) else None)(
                finestra_attiva(app)))
            if pagina is None:
                f = finestra_attiva(app)
                print("dopo %s nessuna nuova pagina; in cima:" % (pagine or "l'avvio"))
                if f is not None:
                    print("\n".join(descrivi(f)))
                return 1
            # The page is up when its controls are: wait until they stop changing.
            conteggio = -1
            for _ in range(50):
                n = len(list(controlli(pagina)))
                if n == conteggio:
                    break
                conteggio = n
                time.sleep(0.1)
            pagine.append(pagina.name)
            for c in controlli(pagina):
                if not c.name.strip():
                    errori.append("%s: %s" % (pagina.name, descrivi_controllo(c)))
            avanti = bottone(pagina, "Avanti")
            if avanti is None:   # the summary: the walk ends here
                break
            # Alt+A, as the user goes on: the keys go through the bus as a keyboard's.
            pyatspi.Registry.generateKeyboardEvent(ALT_L, None, pyatspi.KEY_PRESS)
            pyatspi.Registry.generateKeyboardEvent(ord("a"), None, pyatspi.KEY_SYM)
            pyatspi.Registry.generateKeyboardEvent(ALT_L, None, pyatspi.KEY_RELEASE)
            precedente = pagina
            if not aspetta(lambda: not visibile(precedente), 20):
                print("dopo %s la pagina %r non è andata avanti; finestre aperte:" % (pagine, pagina.name))
                for f in figli(app):
                    if visibile(f):
                        print("\n".join(descrivi(f, 1, 4)))
                for c in controlli(pagina):
                    if c.getState().contains(pyatspi.STATE_FOCUSED):
                        print("il fuoco è su: %s %r" % (descrivi_controllo(c), c.name))
                return 1
    finally:
        programma.kill()
        programma.wait()
        shutil.rmtree(casa, ignore_errors=True)

    print("pagine: %s" % " > ".join(pagine))
    if o.pagine and len(pagine) != o.pagine:
        print("attese %d pagine, percorse %d" % (o.pagine, len(pagine)))
        return 1
    if errori:
        print("controlli senza nome (%d):" % len(errori))
        print("\n".join(errori))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
