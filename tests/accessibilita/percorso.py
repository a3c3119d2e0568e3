#!/usr/bin/python3
"""Walks the pages of a saved note over the accessibility bus (AT-SPI), as a screen
reader meets them: the program is started on a copy of the note, and on every page
each control a user fills or presses must have a name. The page then goes on by
Alt+A ("&Avanti"), typed through the bus; the walk ends on the summary page.

    percorso.py PROGRAM NOTE.xml [--pagine N]
    percorso.py PROGRAM APC [--pagine N]

APC is walked as a new note: each page filled by keys from the table below, as a
user would, before its controls are checked and it goes on.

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


def _alt(k):
    return ("alt", k)


def _scritto(t):
    return ("scrivi", t)


# The new notes walked by typing: for each page in order, the keys that fill what
# it asks for (the first page is opened from the main window by Alt+N, "&Nuova
# nota").
NUOVE = {
    "APC": [
        # register and office
        ["Giu", "Giu", "Giu", "Giu", _alt("u"), "Spazio", _alt("r"),
         _scritto("tribunale ordinario di roma"), "Invio", _alt("c")],
        # the proceedings: a creditor's petition, the debt
        [_alt("p"), "Giu", _alt("v"), _scritto("12345")],
        # the petitioning creditor
        [_alt("e"), _scritto("Lavoratore"), _alt("g"), _scritto("Imp"), _alt("c"), _scritto("Rossi"),
         _alt("n"), _scritto("Mario"), _alt("d"), _scritto("01011980"), _alt("l"), _scritto("Roma"),
         _alt("z"), _scritto("Via Appia 10"), _alt("m"), _scritto("Roma"), _alt("v"), _scritto("rm"),
         _alt("f"), _scritto("RSSMRA80A01H501U")],
        # the lawyer, a new entry of the list
        [_alt("n"), "Tab", _scritto("Verdi"), "Tab", _scritto("Luca"), "Tab", _scritto("RSSMRA80A01H501U"),
         _alt("d"), _scritto("Via Indipendenza 3"), "Tab", _scritto("40121"), "Tab", _scritto("Bologna"),
         "Tab", _scritto("bo"), "Tab", "Invio"],
        # the debtor, a sole trader
        [_alt("d"), _scritto("Delta di Bianchi Carlo"), _alt("c"), _scritto("Bianchi"), _alt("n"), _scritto("Carlo"),
         _alt("f"), _scritto("01234567897"), _alt("p"), _scritto("01234567897")],
        # the summary
        [],
    ],
}


def digita(tasti):
    """Keys through the bus as a keyboard's, each given time to take effect."""
    from dettatura import premi, scrivi
    for t in tasti:
        if isinstance(t, tuple) and t[0] == "alt":
            premi(t[1], alt=True)
        elif isinstance(t, tuple):
            scrivi(t[1])
        else:
            premi(t)
        time.sleep(0.4)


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


def controlli_fermi(pagina):
    """Waits (5 s at most) until the page's controls stop changing in number."""
    conteggio = -1
    for _ in range(50):
        n = len(list(controlli(pagina)))
        if n == conteggio:
            break
        conteggio = n
        time.sleep(0.1)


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
    digitate = NUOVE.get(o.nota)
    argomenti = [o.programma]
    if digitate is None:
        nota = os.path.join(casa, os.path.basename(o.nota))
        shutil.copy(o.nota, nota)
        info = os.path.splitext(o.nota)[0] + ".ini"
        if os.path.exists(info):
            shutil.copy(info, os.path.splitext(nota)[0] + ".ini")
        argomenti.append(nota)
    ambiente = dict(os.environ, HOME=casa, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    programma = subprocess.Popen(argomenti, env=ambiente,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    errori = []
    pagine = []
    try:
        app = aspetta(lambda: applicazione(programma.pid))
        if app is None:
            print("il programma %r non compare sul bus" % o.programma)
            return 1
        precedente = None
        if digitate is not None:
            # The main window active, as on the desktop; Alt+N opens the note.
            from dettatura import attiva, fuoco_in

            def attivata():
                if fuoco_in(app) is not None:
                    return True
                attiva(app)
                time.sleep(0.5)
                return False

            if not aspetta(attivata):
                print("il programma non ha dato il fuoco a nulla")
                return 1
            digita([_alt("n")])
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
            # The page is up when its controls are.
            controlli_fermi(pagina)
            if digitate is not None:
                if len(pagine) < len(digitate):
                    digita(digitate[len(pagine)])
                # Filling may show controls.
                controlli_fermi(pagina)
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
