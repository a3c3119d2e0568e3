#!/usr/bin/python3
"""A new note typed by keys alone into the real program, heard as a screen reader
hears it: the keys go through the accessibility bus (AT-SPI) as a user's keyboard,
and after each step the object that has the focus (role, name, value, description)
must be what the table of the note expects. What the program says by itself is
heard too: the new choice of a closed list, the computed codice fiscale, the end
of the print.

    dettatura.py PROGRAM NOTA [--ascolta]

NOTA is one of the notes of the table (SICC, GDP, SIEC610001). --ascolta prints what the bus says at
each step instead of checking it (to write a table). Exit status 0 when every step
was heard as expected; 1 with the step, what was expected and what was heard.
"""
import argparse
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from accessibilita import figli
from percorso import applicazione, visibile

# X keysyms of the keys the user presses.
TASTI = {"Tab": 0xFF09, "Invio": 0xFF0D, "Giu": 0xFF54, "Su": 0xFF52, "Destra": 0xFF53,
         "Sinistra": 0xFF51, "Spazio": 0x20, "Esc": 0xFF1B, "Canc": 0xFF08, "F4": 0xFFC1}
ALT_L = 64   # the key code of the left Alt in Xvfb's keyboard


class Orecchio:
    """What the bus said: the object with the focus, names that changed, and what
    else a screen reader may read out (selections, the active item of a list, an
    item opened or closed)."""

    ALTRI = ("object:selection-changed", "object:state-changed:selected", "object:active-descendant-changed",
             "object:state-changed:expanded", "object:property-change:accessible-description")

    def __init__(self):
        self.programma = None   # the process id, once started
        self.fuoco = None
        self.nomi = []   # (role, new name) of every name change heard
        self.altri = []   # (event, role, name, description) of the others
        pyatspi.Registry.registerEventListener(self.evento, "object:state-changed:focused",
                                               "object:property-change:accessible-name", *self.ALTRI)

    def evento(self, e):
        try:
            if e.host_application is None or e.host_application.get_process_id() != self.programma:
                return
        except Exception:
            return
        if e.type.startswith("object:state-changed:focused"):
            if e.detail1:
                self.fuoco = e.source
        elif e.type.startswith("object:property-change:accessible-name"):
            try:
                self.nomi.append((e.source.getRoleName(), e.source.name))
            except Exception:
                pass
        else:
            try:
                self.altri.append((e.type, e.source.getRoleName(), e.source.name, e.source.description))
            except Exception:
                self.altri.append((e.type, "", "", ""))

    def ascolta(self, secondi):
        fine = time.monotonic() + secondi
        ctx = GLib.MainContext.default()
        while time.monotonic() < fine:
            while ctx.pending():
                ctx.iteration(False)
            time.sleep(0.02)


def fuoco_in(nodo, profondita=12):
    """The object with the focus below nodo, as found by walking (the start)."""
    for f in figli(nodo):
        try:
            st = f.getState()
            if st.contains(pyatspi.STATE_FOCUSED):
                return f
            if profondita > 0 and st.contains(pyatspi.STATE_SHOWING) and f.getRole() not in (
                    pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE):
                r = fuoco_in(f, profondita - 1)
                if r is not None:
                    return r
        except Exception:
            continue
    return None


def attiva(app):
    """Xvfb has no window manager to give the new window the keyboard: a click on
    the edge of the main window does what the desktop does at start."""
    for f in figli(app):
        if f.getRole() == pyatspi.ROLE_FRAME and visibile(f):
            e = f.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            pyatspi.Registry.generateMouseEvent(e.x + 3, e.y + e.height - 3, "b1c")
            return


def premi(tasto, alt=False):
    if alt:
        pyatspi.Registry.generateKeyboardEvent(ALT_L, None, pyatspi.KEY_PRESS)
    if len(tasto) == 1:
        pyatspi.Registry.generateKeyboardEvent(ord(tasto.lower() if alt else tasto), None, pyatspi.KEY_SYM)
    else:
        pyatspi.Registry.generateKeyboardEvent(TASTI[tasto], None, pyatspi.KEY_SYM)
    if alt:
        pyatspi.Registry.generateKeyboardEvent(ALT_L, None, pyatspi.KEY_RELEASE)


def scrivi(testo):
    for c in testo:
        pyatspi.Registry.generateKeyboardEvent(ord(c), None, pyatspi.KEY_SYM)


def letto(o):
    """What a screen reader reads of o: role, name, text or value, description, states."""
    if o is None:
        return None
    try:
        ruolo = o.getRoleName()
        nome = o.name
        descrizione = o.description
        testo = ""
        try:
            t = o.queryText()
            testo = t.getText(0, -1)
        except NotImplementedError:
            pass
        try:
            testo = testo or str(o.queryValue().currentValue)
        except NotImplementedError:
            pass
        s = o.getState()
        stati = {n for n, k in (("obbligatorio", pyatspi.STATE_REQUIRED), ("selezionato", pyatspi.STATE_CHECKED),
                                ("aperto", pyatspi.STATE_EXPANDED), ("sola lettura", pyatspi.STATE_READ_ONLY))
                 if s.contains(k)}
        if s.contains(pyatspi.STATE_EDITABLE) is False and ruolo in ("text", "entry"):
            stati.add("sola lettura")
        return {"ruolo": ruolo, "nome": nome, "testo": testo, "descrizione": descrizione, "stati": stati}
    except Exception:
        return None


# What a list, a table or a tree is made of: what a reader reads out of them.
VOCI = {"table cell", "list item", "tree item", "table", "tree", "list", "tree table"}


def udito(orecchio, sentito):
    """sentito: None; a text a changed name holds; or ("evento", event, text) for an
    event of that kind whose object's name or description holds the text."""
    if sentito is None:
        return True
    if isinstance(sentito, tuple):
        _, tipo, testo = sentito
        return any(t.startswith(tipo) and (testo in (n or "") or testo in (d or ""))
                   for t, _, n, d in orecchio.altri)
    return any(sentito in n for _, n in orecchio.nomi)


def corrisponde(sentito, atteso):
    if sentito is None:
        return False
    for k, v in atteso.items():
        if k == "stati":
            if not set(v) <= sentito["stati"]:
                return False
        elif k == "testo~":
            if v not in sentito["testo"]:
                return False
        elif k == "nome~":
            if v not in sentito["nome"]:
                return False
        elif sentito.get(k) != v:
            return False
    return True


# ---------------------------------------------------------------- the notes

def F(ruolo, nome, **altro):
    """What the focus must read after a step."""
    d = {"ruolo": ruolo, "nome": nome} if nome else {"ruolo": ruolo}
    for k, v in altro.items():
        d[k.replace("_simile", "~")] = v
    return d


def alt(k):
    return ("alt", k)


def scritto(t):
    return ("scrivi", t)


TESTO, PULSANTE, RADIO, LISTA, CELLA, ALBERO, TABELLA = (
    "text", "push button", "radio button", "combo box", "table cell", "tree", "table")
VOCE = "list item"
PAGINA_CALCOLO = "label"   # a page of text, read-only, read with the caret
PRIMA_REGIONE = " VALLE D'AOSTA "   # the first node of the offices' tree
DATA = "gg/mm/aaaa"
OBBLIGATORIO = "obbligatorio"
VUOTA = "nessun elemento"   # what an empty list says


def attore_rossi():
    """The plaintiff of both notes, a person: mandatory fields say so."""
    return [
        (alt("a"), F(LISTA, "Persona Fisica", descrizione=OBBLIGATORIO), None),
        (alt("c"), F(TESTO, "Cognome o denominazione", descrizione=OBBLIGATORIO), None),
        (scritto("Rossi"), F(TESTO, "Cognome o denominazione", testo="ROSSI"), None),
        (alt("n"), F(TESTO, "Nome", descrizione=OBBLIGATORIO), None),
        (scritto("Mario"), F(TESTO, "Nome", testo="MARIO"), None),
        (alt("d"), F(TESTO, "Data di nascita", descrizione=DATA + ", " + OBBLIGATORIO), None),
        (scritto("01011980"), F(TESTO, "Data di nascita", testo="01/01/1980"), None),
        (alt("g"), F(TESTO, "Luogo di nascita", descrizione=OBBLIGATORIO), None),
        (scritto("Roma"), F(TESTO, "Luogo di nascita", testo="ROMA"), None),
        (alt("z"), F(TESTO, "Indirizzo"), None),
        (scritto("Via Appia 10"), F(TESTO, "Indirizzo", testo="VIA APPIA 10"), None),
        (alt("m"), F(TESTO, "Comune"), None),
        (scritto("Roma"), F(TESTO, "Comune", testo="ROMA"), None),
        (alt("v"), F(TESTO, "Provincia"), None),
        (scritto("rm"), F(TESTO, "Provincia", testo="RM"), None),
    ]


def codice_fiscale_calcolato():
    """The codice fiscale calculator from the party page: the computed code is read
    at once."""
    return [
        # it opens on the sex, which nobody guesses for the user
        (alt("l"), F(RADIO, "maschio"), None),
        ("Spazio", F(RADIO, "maschio", stati={"selezionato"}), None),
        # the municipalities: while the user types in the search box, the list
        # finds the place in silence; entering the list, the row found is read
        (["Tab", "Tab"], F(TESTO, "nato a", testo="ROMA", descrizione="F4: elenco dei comuni"), None),
        ("F4", F(TESTO, "Cerca"), None),
        (scritto("fium"), F(TESTO, "Cerca", testo="fium", muto=True), None),
        (["Tab", "Tab"], F(CELLA, "CASALFIUMANESE"), None),
        ("Esc", F(TESTO, "nato a", testo="ROMA"), None),
        (alt("l"), F(TESTO, "Codice fiscale calcolato", testo="RSSMRA80A01H501U"), None),
    ]


def contributo_dal_calcolo():
    """The court-fee calculator opens on its page of amounts, read with the caret:
    Enter there chooses nothing. Tab reaches the list of the page's amounts, each
    read with its band and what Enter does; Enter takes it into the note, and the
    amount box says what it now holds."""
    return [
        (alt("u"), F(PAGINA_CALCOLO, "Generale"), None),
        ("Invio", F(PAGINA_CALCOLO, "Generale"), None),
        ("Tab", F(VOCE, "fino a euro 1.100,00: euro 43,00", descrizione="Invio riporta 43,00 nella nota"), None),
        (["Giu", "Giu"], F(VOCE, "oltre euro 5.200,00 e fino a euro 26.000,00: euro 237,00",
                           descrizione="Invio riporta 237,00 nella nota"), None),
        ("Invio", F(TESTO, "Importo contributo unificato", testo="237,00"), None),
    ]


def avvocato_verdi():
    """The lawyer typed in a new entry of the empty list, which says it is empty;
    Enter on the focused "Conferma"."""
    return [
        (alt("a"), F(TABELLA, "Avvocati", descrizione=VUOTA), None),
        (alt("n"), F(LISTA, "Avvocati già inseriti"), None),
        ("Tab", F(TESTO, "Cognome", descrizione=OBBLIGATORIO), None),
        (scritto("Verdi"), F(TESTO, "Cognome", testo="VERDI"), None),
        (["Tab", scritto("Luca")], F(TESTO, "Nome", testo="LUCA"), None),
        (["Tab", scritto("RSSMRA80A01H501U")], F(TESTO, "Codice fiscale", testo="RSSMRA80A01H501U"), None),
        ([alt("d"), scritto("Via Indipendenza 3")], F(TESTO, "Indirizzo", testo_simile="3"), None),
        (["Tab", scritto("40121")], F(TESTO, "CAP", testo="40121"), None),
        (["Tab", scritto("Bologna")], F(TESTO, "Comune", testo_simile="OLOGNA"), None),
        (["Tab", scritto("bo")], F(TESTO, "Provincia", testo="BO"), None),
        ("Tab", F(PULSANTE, "Conferma"), None),
        ("Invio", F(TABELLA, "Avvocati", descrizione=""), None),
    ]


def sede_delta_spa():
    """The seat and the partita IVA of the defendant company, DELTA SPA."""
    return [
        (alt("z"), F(TESTO, "Indirizzo", descrizione=OBBLIGATORIO), None),
        (scritto("Via Po 1"), F(TESTO, "Indirizzo", testo="VIA PO 1"), None),
        (alt("m"), F(TESTO, "Comune", descrizione=OBBLIGATORIO), None),
        (scritto("Torino"), F(TESTO, "Comune", testo="TORINO"), None),
        (alt("v"), F(TESTO, "Provincia", descrizione=OBBLIGATORIO), None),
        (scritto("to"), F(TESTO, "Provincia", testo="TO"), None),
        (alt("f"), F(TESTO, "Codice fiscale"), None),
        (scritto("01234567897"), F(TESTO, "Codice fiscale", testo="01234567897"), None),
    ]


def stampa_causa_rossi():
    """The summary: the note named "Causa Rossi", then the print; the end is told."""
    return [
        (alt("a"), F(TESTO, "Nome descrittivo del file xml della nota di iscrizione a ruolo"), None),
        (scritto("Causa Rossi"), F(TESTO, "Nome descrittivo del file xml della nota di iscrizione a ruolo",
                                   testo_simile="ausa"), None),
        ("Invio", F("label", "", nome_simile="e inviata alla stampa"), None),
    ]


def ufficio(cerca, nodo):
    """The office, chosen in the offices' tree by a search."""
    return [
        (alt("u"), F(TESTO, "Ufficio di iscrizione", testo=""), None),
        ("Spazio", F(ALBERO, "Uffici Giudiziari"), None),
        (alt("r"), F(TESTO, "Cerca"), None),
        (scritto(cerca), F(TESTO, "Cerca", testo=cerca, muto=True), None),
        ("Invio", F(CELLA, " %s " % nodo, descrizione="livello 3"), None),
        (alt("c"), F(TESTO, "Ufficio di iscrizione", testo=nodo.upper()), None),
    ]


def oggetto(cerca, nodo, materia):
    """The subject, from its tree by a search: the matter of the node found is
    read beside the tree at once."""
    return [
        (alt("a"), F(TESTO, "Oggetto della pratica", testo=""), None),
        ("Spazio", F(ALBERO, "Oggetti ministeriali"), None),
        (alt("r"), F(TESTO, "Cerca"), None),
        (scritto(cerca), F(TESTO, "Cerca", testo=cerca, muto=True), None),
        ("Invio", F(CELLA, " %s " % nodo, descrizione="livello 3"), materia),
        (alt("c"), F(TESTO, "Oggetto della pratica", testo=nodo), None),
    ]


def passi_siec610001():
    """A new note of immovable expropriation (610001) by the creditor: the
    enforcement dates, the fee the subject starts with, the debtor, one title, one
    good with its cadastral data and the debtor's right over it. Every list says
    it is empty until something is put in it."""
    return [
        (alt("n"), F(RADIO, "Nota di iscrizione a Ruolo Generale degli Affari Civili (causa ordinaria)"), None),
        (["Giu"] * 3, F(RADIO, "Nota di iscrizione a Ruolo Generale delle Esecuzioni Mobiliari e Immobiliari",
                        stati={"selezionato"}), None),
        *ufficio("tribunale ordinario di roma", "Tribunale Ordinario di Roma"),
        (alt("a"), F(TESTO, "Valore controversia", testo="0,00"), None),
        *oggetto("610001", "610001 - Espropriazione immobiliare", "Materia: 10 - Espropriazione immobiliare"),
        # the enforcement dates; the fee of this subject is there already
        (alt("a"), F(TESTO, "Data di notifica del precetto", descrizione=DATA + ", " + OBBLIGATORIO), None),
        (scritto("10012025"), F(TESTO, "Data di notifica del precetto", testo="10/01/2025"), None),
        (alt("m"), F(TESTO, "Importo del precetto", descrizione=OBBLIGATORIO), None),
        (scritto("1500"), F(TESTO, "Importo del precetto", testo="1.500"), None),
        (alt("n"), F(TESTO, "Numero cronologico del pignoramento"), None),
        (scritto("321"), F(TESTO, "Numero cronologico del pignoramento", testo="321"), None),
        (alt("g"), F(TESTO, "Data di notifica del pignoramento", descrizione=DATA), None),
        (scritto("21012025"), F(TESTO, "Data di notifica del pignoramento", testo="21/01/2025"), None),
        (alt("b"), F(TESTO, "Importo contributo unificato", testo="200,00"), None),
        # the creditor and his lawyer
        *attore_rossi(),
        *codice_fiscale_calcolato(),
        (alt("c"), F(TESTO, "Codice fiscale", testo="RSSMRA80A01H501U"), None),
        *avvocato_verdi(),
        # the debtor
        (alt("a"), F(LISTA, "Persona Fisica", descrizione=OBBLIGATORIO), None),
        (alt("c"), F(TESTO, "Cognome o denominazione", descrizione=OBBLIGATORIO), None),
        (scritto("Verdi"), F(TESTO, "Cognome o denominazione", testo="VERDI"), None),
        (alt("n"), F(TESTO, "Nome", descrizione=OBBLIGATORIO), None),
        (scritto("Anna"), F(TESTO, "Nome", testo="ANNA"), None),
        # one title: the dialog opens on the description its kind proposes
        (alt("a"), F(TABELLA, "elenco dei titoli", descrizione=VUOTA), None),
        (alt("n"), F(TESTO, "Descrizione", testo="Assegno"), None),
        (alt("t"), F(LISTA, "Assegno"), None),
        (alt("c"), F(TABELLA, "elenco dei titoli", descrizione=""), None),
        # one good
        (alt("a"), F(TABELLA, "elenco dei beni", descrizione=VUOTA), None),
        (alt("n"), F(TESTO, "Descrizione", descrizione=OBBLIGATORIO), None),
        (scritto("Villa"), F(TESTO, "Descrizione", testo="Villa"), None),
        ("Tab", F(TESTO, "Indirizzo", descrizione=OBBLIGATORIO), None),
        (scritto("Via Po"), F(TESTO, "Indirizzo", testo="VIA PO"), None),
        (alt("m"), F(TESTO, "Comune", descrizione=OBBLIGATORIO), None),
        (scritto("Torino"), F(TESTO, "Comune", testo="TORINO"), None),
        (alt("g"), F(LISTA, "Classe/Tipologia", descrizione=OBBLIGATORIO), None),
        (scritto("V"), F(VOCE, "V - Villa"), "V - Villa"),
        (alt("f"), F(TESTO, "Superficie", testo="0,00"), None),
        (scritto("120"), F(TESTO, "Superficie", testo="120"), None),
        (alt("c"), F(TABELLA, "elenco dei beni", descrizione=""), None),
        # its cadastral data
        (alt("a"), F(TABELLA, "dati catastali per ogni bene", descrizione=VUOTA), None),
        (alt("n"), F(LISTA, "[1] Villa", descrizione=OBBLIGATORIO), None),
        (["Tab", "Tab", scritto("12")], F(TESTO, "Foglio", testo="12"), None),
        (["Tab", scritto("345")], F(TESTO, "Particella", testo="345"), None),
        (alt("c"), F(TABELLA, "dati catastali per ogni bene", descrizione=""), None),
        # the debtor's right over it
        (alt("a"), F(TABELLA, "specificare i diritti per ogni bene", descrizione=VUOTA), None),
        (alt("n"), F(LISTA, "VERDI ANNA", descrizione=OBBLIGATORIO), None),
        (alt("b"), F(LISTA, "nessuno", descrizione=OBBLIGATORIO), None),
        (scritto("["), F(VOCE, "[1] Villa"), "[1] Villa"),
        (alt("d"), F(LISTA, "Diritto", descrizione=OBBLIGATORIO), None),
        (scritto("P"), F(VOCE, "Proprieta`"), "Proprieta`"),
        (alt("f"), F(TESTO, "Frazione", descrizione=OBBLIGATORIO), None),
        (scritto("1"), F(TESTO, "Frazione", testo="1"), None),
        (alt("t"), F(TESTO, "su un totale di", descrizione=OBBLIGATORIO), None),
        (scritto("1"), F(TESTO, "su un totale di", testo="1"), None),
        (alt("c"), F(TABELLA, "specificare i diritti per ogni bene", descrizione=""), None),
        # the summary and the print
        (alt("a"), F(TESTO, "Nome descrittivo del file xml della nota di iscrizione a ruolo"), None),
        (scritto("Esecuzione Rossi"), F(TESTO, "Nome descrittivo del file xml della nota di iscrizione a ruolo",
                                        testo="Esecuzione Rossi"), None),
        ("Invio", F("label", "", nome_simile="e inviata alla stampa"), None),
    ]


def passi_sicc():
    """A new ordinary civil note, a citation filed by the plaintiff, as a lawyer types
    it: (keys, what the focus then reads, a name the program must have said)."""
    return [
        # the register and the office, chosen in the offices' tree by a search
        (alt("n"), F(RADIO, "Nota di iscrizione a Ruolo Generale degli Affari Civili (causa ordinaria)",
                     stati={"selezionato"}), None),
        (alt("u"), F(TESTO, "Ufficio di iscrizione", testo=""), None),
        ("Spazio", F(ALBERO, "Uffici Giudiziari"), None),
        # opening and closing the node the user is on is told at once (the
        # platform's bridge carries no event of the state: its description is)
        ("Giu", F(CELLA, PRIMA_REGIONE, descrizione="livello 1, chiuso"), None),
        ("Destra", F(CELLA, PRIMA_REGIONE, descrizione="livello 1, aperto", stati={"aperto"}),
         ("evento", "object:property-change:accessible-description", "livello 1, aperto")),
        ("Sinistra", F(CELLA, PRIMA_REGIONE, descrizione="livello 1, chiuso"),
         ("evento", "object:property-change:accessible-description", "livello 1, chiuso")),
        (alt("r"), F(TESTO, "Cerca"), None),
        # while the user types, the tree finds the office without a word
        (scritto("tribunale ordinario di roma"), F(TESTO, "Cerca", testo="tribunale ordinario di roma", muto=True),
         None),
        ("Invio", F(CELLA, " Tribunale Ordinario di Roma ", descrizione="livello 3"), None),
        (alt("c"), F(TESTO, "Ufficio di iscrizione", testo="TRIBUNALE ORDINARIO DI ROMA"), None),
        # the act and the value
        (alt("a"), F(RADIO, "Attore - Appellante - Ricorrente", stati={"selezionato"}), None),
        # the act's group has two columns, "Citazione" over "Istanza" (not for this
        # register) and "Ricorso" over "Altro": Down goes on from the foot of the
        # first to the head of the second, and Up comes back
        (alt("t"), F(RADIO, "Citazione", stati={"selezionato"}), None),
        ("Giu", F(RADIO, "Ricorso", stati={"selezionato"}), None),
        ("Giu", F(RADIO, "Altro", stati={"selezionato"}), None),
        ("Su", F(RADIO, "Ricorso", stati={"selezionato"}), None),
        ("Su", F(RADIO, "Citazione", stati={"selezionato"}), None),
        (alt("v"), F(TESTO, "Valore controversia"), None),
        (scritto("25000"), F(TESTO, "Valore controversia", testo_simile="25"), None),
        # the subject, from its tree
        (alt("a"), F(TESTO, "Oggetto della pratica", testo=""), None),
        ("Spazio", F(ALBERO, "Oggetti ministeriali"), None),
        (alt("r"), F(TESTO, "Cerca"), None),
        (scritto("altri contratti atipici"), F(TESTO, "Cerca", testo="altri contratti atipici"), None),
        ("Invio", F(CELLA, " 143999 - Altri contratti atipici ", descrizione="livello 3"), None),
        (alt("c"), F(TESTO, "Oggetto della pratica", testo="143999 - Altri contratti atipici"), None),
        # the dates: an empty date says its format; the year is read whole
        (alt("a"), F(TESTO, "Data della notifica", descrizione=DATA), None),
        (alt("c"), F(TESTO, "Data prima udienza di comparizione", descrizione=DATA), None),
        (scritto("15032027"), F(TESTO, "Data prima udienza di comparizione", testo="15/03/2027"), None),
        *contributo_dal_calcolo(),
        (alt("v"), F(TESTO, "Estremi versamento"), None),
        (scritto("F23 n. 12"), F(TESTO, "Estremi versamento", testo="F23 n. 12"), None),
        # the plaintiff: mandatory fields say so
        *attore_rossi(),
        # the codice fiscale calculator: the computed code is read at once
        *codice_fiscale_calcolato(),
        (alt("c"), F(TESTO, "Codice fiscale", testo="RSSMRA80A01H501U"), None),
        # the lawyer, typed in a new entry; Enter on the focused "Conferma"
        *avvocato_verdi(),
        # the defendant: a company; the new choice of the closed list is heard
        (alt("a"), F(LISTA, "Persona Fisica", descrizione=OBBLIGATORIO), None),
        (scritto("Soc"), F("list item", "Societa' di capitali"), "Societa' di capitali"),
        (alt("c"), F(TESTO, "Cognome o denominazione"), None),
        (scritto("Delta spa"), F(TESTO, "Cognome o denominazione", testo="DELTA SPA"), None),
        (alt("r"), F(LISTA, "Societa' di capitali"), None),
        *sede_delta_spa(),
        # the summary: the name of the note, then the print; the end is told
        *stampa_causa_rossi(),
    ]


def passi_gdp():
    """A new note for the justice of the peace: a citation, the fee not paid, the
    lawyer with his certified mail, the defendant with the amount claimed."""
    avvocato = [
        (alt("a"), F(TABELLA, "Avvocati", descrizione=VUOTA), None),
        (alt("n"), F(LISTA, "Avvocati già inseriti"), None),
        (["Tab", scritto("Verdi")], F(TESTO, "Cognome", testo="VERDI", descrizione=OBBLIGATORIO), None),
        (["Tab", scritto("Luca")], F(TESTO, "Nome", testo="LUCA"), None),
        (["Tab", scritto("RSSMRA80A01H501U")], F(TESTO, "Codice fiscale", testo="RSSMRA80A01H501U"), None),
        ("Tab", F(PULSANTE, "Calcola codice fiscale"), None),
        ("Tab", F(TESTO, "E-mail"), None),
        ("Tab", F(TESTO, "Pec", descrizione=OBBLIGATORIO), None),
        (scritto("luca.verdi@pec.it"), F(TESTO, "Pec", testo="luca.verdi@pec.it"), None),
        ([alt("d"), scritto("Via Indipendenza 3")], F(TESTO, "Indirizzo", testo_simile="3"), None),
        (["Tab", scritto("40121")], F(TESTO, "CAP", testo="40121"), None),
        (["Tab", scritto("Bologna")], F(TESTO, "Comune", testo_simile="OLOGNA"), None),
        (["Tab", scritto("bo")], F(TESTO, "Provincia", testo="BO"), None),
        ("Tab", F(PULSANTE, "Conferma"), None),
        ("Invio", F(TABELLA, "Avvocati"), None),
    ]
    return [
        (alt("n"), F(RADIO, "Nota di iscrizione a Ruolo Generale degli Affari Civili (causa ordinaria)"), None),
        (["Giu"] * 5, F(RADIO, "Nota di iscrizione a Ruolo Giudici Di Pace", stati={"selezionato"}), None),
        (alt("u"), F(TESTO, "Ufficio di iscrizione", testo=""), None),
        ("Spazio", F(ALBERO, "Uffici Giudiziari"), None),
        (alt("r"), F(TESTO, "Cerca"), None),
        (scritto("giudice di pace di roma"), F(TESTO, "Cerca", testo="giudice di pace di roma"), None),
        ("Invio", F(CELLA, " Giudice di Pace di Roma ", descrizione="livello 3"), None),
        (alt("c"), F(TESTO, "Ufficio di iscrizione", testo="GIUDICE DI PACE DI ROMA"), None),
        (alt("a"), F(RADIO, "Attore - Istante - Ricorrente", stati={"selezionato"}), None),
        (alt("a"), F(TESTO, "Oggetto della pratica", testo=""), None),
        ("Spazio", F(ALBERO, "Oggetti ministeriali"), None),
        (alt("r"), F(TESTO, "Cerca"), None),
        (scritto("distanze riguardo alberi"), F(TESTO, "Cerca", testo="distanze riguardo alberi"), None),
        ("Invio", F(CELLA, " 130131 - Osservanza distanze riguardo alberi/siepi ", descrizione="livello 3"), None),
        (alt("c"), F(TESTO, "Oggetto della pratica", testo="130131 - Osservanza distanze riguardo alberi/siepi"),
         None),
        # in GDP the hearing is mandatory, and the date says so after its format
        (alt("a"), F(TESTO, "Data prima udienza di comparizione", descrizione=DATA + ", " + OBBLIGATORIO), None),
        (scritto("15032027"), F(TESTO, "Data prima udienza di comparizione", testo="15/03/2027"), None),
        ("Tab", F(RADIO, "Esente", stati={"selezionato"}), None),
        ("Giu", F(RADIO, "", stati={"selezionato"}), None),
        (alt("b"), F(TESTO, "Importo contributo unificato"), None),
        (scritto("43"), F(TESTO, "Importo contributo unificato", testo_simile="43"), None),
        *attore_rossi(),
        (alt("p"), F(TESTO, "Pec"), None),
        (scritto("mario.rossi@pec.it"), F(TESTO, "Pec", testo="mario.rossi@pec.it"), None),
        *codice_fiscale_calcolato(),
        (alt("c"), F(TESTO, "Codice fiscale", testo="RSSMRA80A01H501U", descrizione=OBBLIGATORIO), None),
    ] + avvocato + [
        (alt("a"), F(LISTA, "Persona Fisica"), None),
        (scritto("Soc"), F("list item", "Societa' di capitali"), "Societa' di capitali"),
        (alt("c"), F(TESTO, "Cognome o denominazione"), None),
        (scritto("Delta spa"), F(TESTO, "Cognome o denominazione", testo="DELTA SPA"), None),
        *sede_delta_spa(),
        (alt("h"), F(TESTO, "Valore richiesto"), None),
        (scritto("900"), F(TESTO, "Valore richiesto", testo_simile="900"), None),
        *stampa_causa_rossi(),
    ]


NOTE = {"SICC": passi_sicc, "GDP": passi_gdp, "SIEC610001": passi_siec610001}


def esegui_passo(orecchio, tasti):
    for t in tasti if isinstance(tasti, list) else [tasti]:
        if isinstance(t, tuple) and t[0] == "alt":
            premi(t[1], alt=True)
        elif isinstance(t, tuple) and t[0] == "scrivi":
            scrivi(t[1])
        else:
            premi(t)
        orecchio.ascolta(0.05)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("programma")
    a.add_argument("nota")
    a.add_argument("--ascolta", action="store_true")
    a.add_argument("--tasti", default="", help="(con --ascolta) tasti da premere, separati da virgola")
    a.add_argument("--zoom", type=int, default=0, help="lo zoom delle impostazioni del programma")
    o = a.parse_args()

    casa = tempfile.mkdtemp(prefix="dettatura-a11y-")
    # The browser the print hands the page to: it only notes what it was given.
    bin_finto = os.path.join(casa, "bin")
    os.makedirs(bin_finto)
    aperti = os.path.join(casa, "aperti.txt")
    for nome in ("xdg-open", "x-www-browser", "sensible-browser"):
        p = os.path.join(bin_finto, nome)
        with open(p, "w") as f:
            f.write("#!/bin/sh\necho \"$@\" >> '%s'\n" % aperti)
        os.chmod(p, stat.S_IRWXU)
    if o.zoom:
        cartella = os.path.join(casa, "Dazavuzi")
        os.makedirs(cartella)
        with open(os.path.join(cartella, "Dazavuzi.ini"), "w") as f:
            f.write("[ParametriGenerali]\nZoom=%d\n" % o.zoom)
    ambiente = dict(os.environ, HOME=casa, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                    PATH=bin_finto + ":" + os.environ.get("PATH", ""))
    orecchio = Orecchio()
    programma = subprocess.Popen([o.programma], env=ambiente, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    orecchio.programma = programma.pid
    try:
        # The main window up and active.
        fine = time.monotonic() + 30
        app = None
        while time.monotonic() < fine and orecchio.fuoco is None:
            orecchio.ascolta(0.2)
            app = app or applicazione(programma.pid)
            if app is not None:
                orecchio.fuoco = fuoco_in(app)
                if orecchio.fuoco is None:
                    attiva(app)
        if orecchio.fuoco is None:
            print("il programma non ha dato il fuoco a nulla")
            return 1
        if o.ascolta:
            print("avvio:", letto(orecchio.fuoco))
            for t in [x for x in o.tasti.split(",") if x]:
                if t.startswith("foto:"):   # a picture of the screen, to look at
                    sonda = os.path.join(os.path.dirname(o.programma), "sonda-accessibile")
                    subprocess.run([sonda, "schermo", t[5:]], check=False, env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
                    continue
                if t.startswith("alt+"):
                    premi(t[4:], alt=True)
                elif t.startswith("'"):
                    scrivi(t[1:])
                else:
                    premi(t)
                orecchio.ascolta(1.0)
                print("%-12s %s" % (t, letto(orecchio.fuoco)))
                if orecchio.nomi:
                    print("             nomi cambiati:", orecchio.nomi)
                    orecchio.nomi = []
                if orecchio.altri:
                    print("             altri eventi:", orecchio.altri[:12])
                    orecchio.altri = []
            return 0
        for i, (tasti, atteso, sentito) in enumerate(NOTE[o.nota]()):
            orecchio.nomi = []
            orecchio.altri = []
            atteso = dict(atteso)
            muto = atteso.pop("muto", False)
            esegui_passo(orecchio, tasti)
            fine = time.monotonic() + 20
            ok = False
            while time.monotonic() < fine:
                orecchio.ascolta(0.1)
                if corrisponde(letto(orecchio.fuoco), atteso) and udito(orecchio, sentito):
                    ok = True
                    break
            if ok and muto:
                # What a list says while the user types in its search box
                # interrupts him: nothing may come but the box's own text.
                orecchio.ascolta(0.5)
                rumori = [a for a in orecchio.altri if a[1] in VOCI and not a[0].startswith(
                    "object:property-change:accessible-description")]
                if rumori:
                    print("passo %d (%s): mentre si scrive nella casella, la lista dice: %s" % (i, tasti, rumori[:5]))
                    return 1
            if not ok:
                print("passo %d (%s): atteso %s%s" % (i, tasti, atteso,
                                                       ", sentito %r" % (sentito,) if sentito else ""))
                print("  il fuoco legge: %s" % letto(orecchio.fuoco))
                print("  nomi cambiati: %s" % orecchio.nomi)
                print("  altri eventi: %s" % orecchio.altri[-8:])
                return 1
        print("nota %s: %d passi, ognuno letto come atteso" % (o.nota, i + 1))
        return 0
    finally:
        programma.kill()
        programma.wait()
        shutil.rmtree(casa, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
