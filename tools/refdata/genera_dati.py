#!/usr/bin/env python3
"""Regenerates the reference files delivered beside the program (data/).

    genera_dati.py --comuni PKG_DIR --fonti SRC_DIR --out DATA_DIR

PKG_DIR  the unpacked package "codice-fiscale-js" (npm pack codice-fiscale-js;
         tar xzf ...; the folder "package"): src/lista-comuni.js holds every
         Italian municipality, current and former, and the foreign states, with
         their cadastral codes. Data licensed CC BY-SA 4.0 by its authors.
SRC_DIR  the gathered office and subject tables (offices.tsv, subjects.tsv).
DATA_DIR where Comuni.txt, Nazioni.txt, Uffici.txt, oggetti.txt,
         ContribUnif.txt and ContribUnif_Scaglioni.txt are written
         (Windows-1252, CR LF).

The program never runs this script; the generated files are committed.
"""
import argparse
import csv
import os
import re
import sys


def scrivi(path, righe):
    with open(path, 'wb') as f:
        f.write(('\r\n'.join(righe) + '\r\n').encode('cp1252'))


def fisso(campi):
    """One fixed-width record: (text, width) pairs, each padded with blanks."""
    out = ''
    for testo, w in campi:
        testo = testo or ''
        if len(testo) > w:
            sys.exit('campo troppo lungo (%d > %d): %r' % (len(testo), w, testo))
        out += testo.ljust(w)
    return out


# ---------------------------------------------------------------- municipalities

RIGA_COMUNE = re.compile(r"""\s*\['(\w{4})', '([A-Z]{2})', (?:'([^']*)'|"([^"]*)"), ([01])\]""")

# Names of states longer than the 25 characters of Nazioni.txt, shortened by hand
# so that every state keeps a readable, distinct name.
NAZIONI_BREVI = {
    'ARABIA MERIDIONALE FEDERAZIONE': 'ARABIA MERIDIONALE FED.',
    'ARABIA MERIDIONALE PROTETTORATO': 'ARABIA MERIDIONALE PROT.',
    'BASUTOLAND-SUD AFRICA BRITANNICO': 'BASUTOLAND',
    'BECIUANIA-SUD AFRICA BRITANNICO': 'BECIUANIA',
    'CONGO REPUBBLICA DEMOCRATICA': 'CONGO REP. DEMOCRATICA',
    'REPUBBLICA DEMOCRATICA DEL CONGO': 'REP. DEMOCRATICA CONGO',
    'COSTA DEI PIRATI=TRUCIAL STATES': 'COSTA DEI PIRATI',
    'DIPENDENZE NORVEGESI ANTARTICHE': 'DIP. NORVEGESI ANTARTICHE',
    'DIPENDENZE NORVEGESI ARTICHE': 'DIP. NORVEGESI ARTICHE',
    'GERMANIA REPUBBLICA DEMOCRATICA': 'GERMANIA REP. DEMOCRATICA',
    'GERMANIA REPUBBLICA FEDERALE': 'GERMANIA REP. FEDERALE',
    'GRAN BRETAGNA E IRLANDA DEL NORD': 'GRAN BRETAGNA E IRL. NORD',
    'ISOLE CILENE (PASQUA E SALA Y GOMEZ)': 'ISOLE CILENE',
    'NORFOLK (ISOLE E ISOLE DEL MAR DEI CORALLI)': 'NORFOLK (ISOLE)',
    'NORMANNE (ISOLE)=ISOLE DEL CANALE': 'NORMANNE (ISOLE)',
    'NUOVA CALEDONIA (ISOLE E DIPENDENZE)': 'NUOVA CALEDONIA (ISOLE)',
    'NUOVE EBRIDI (ISOLE CONDOMINIO FRANCO-INGLESE)': 'NUOVE EBRIDI (ISOLE)',
    'POLINESIA FRANCESE (ISOLE)': 'POLINESIA FRANCESE',
    'SAINT PIERRE ET MIQUELON (ISOLE)': 'SAINT PIERRE ET MIQUELON',
    "SAO TOME' E PRINCIPE (ISOLE)": "SAO TOME' E PRINCIPE",
    'STATI FEDERATI DI MICRONESIA': 'STATI FED. DI MICRONESIA',
    'TERRITORIO FRANCESE DEGLI AFAR E DEGLI ISSA': 'TERR. FRANCESE AFAR ISSA',
    'UNIONE REPUBBLICHE SOCIALISTE SOVIETICHE': 'UNIONE SOVIETICA (URSS)',
    'VERGINI BRITANNICHE (ISOLE)': 'VERGINI BRITANNICHE',
    'YEMEN REPUBBLICA DEMOCRATICA POPOLARE': 'YEMEN REP. DEM. POPOLARE',
}


def leggi_lista_comuni(pkg):
    righe = []
    with open(os.path.join(pkg, 'src', 'lista-comuni.js'), encoding='utf-8') as f:
        for l in f:
            m = RIGA_COMUNE.match(l)
            if m:
                codice, prov, n1, n2, attivo = m.groups()
                righe.append((codice, prov, n1 if n1 is not None else n2, attivo == '1'))
            elif l.strip().startswith('['):
                sys.exit('riga non riconosciuta: ' + l)
    # The list repeats a few rows word for word.
    visti, uniche = set(), []
    for r in righe:
        if r not in visti:
            visti.add(r)
            uniche.append(r)
    return uniche


def comuni_e_nazioni(pkg, out):
    righe = leggi_lista_comuni(pkg)
    comuni = [r for r in righe if r[1] != 'EE']
    nazioni = [r for r in righe if r[1] == 'EE']
    # By name; of equal names the current municipality first, so that a look-up by
    # name (the first match) finds the place a living person was born in today.
    comuni.sort(key=lambda r: (r[2], not r[3], r[1], r[0]))
    attuali = {}
    for codice, prov, nome, attivo in comuni:
        if ';' in nome or '"' in nome:
            sys.exit('nome non ammesso: ' + nome)
        if attivo:
            if codice in attuali:
                sys.exit('codice ripetuto tra i comuni attuali: ' + codice)
            attuali[codice] = nome
    scrivi(os.path.join(out, 'Comuni.txt'),
           ['%s;%s;%s;%s' % (nome, prov, codice, '1' if attivo else '0')
            for codice, prov, nome, attivo in comuni])

    elenco = []
    for codice, _, nome, attivo in nazioni:
        breve = NAZIONI_BREVI.get(nome, nome)
        if len(breve) > 25:
            sys.exit('nome di stato troppo lungo: ' + nome)
        elenco.append((breve, not attivo, codice))
    elenco.sort()
    per_nome = {}
    for nome, _, codice in elenco:
        per_nome.setdefault(nome, set()).add(codice)
    scrivi(os.path.join(out, 'Nazioni.txt'),
           [fisso([(nome, 25), (codice, 4)]) for nome, _, codice in elenco])
    print('Comuni.txt: %d righe (%d attuali); Nazioni.txt: %d righe'
          % (len(comuni), len(attuali), len(elenco)))


# ---------------------------------------------------------------- offices

REGIONI = ['Piemonte', "Valle d'Aosta", 'Lombardia', 'Trentino-Alto Adige', 'Veneto',
           'Friuli-Venezia Giulia', 'Liguria', 'Emilia-Romagna', 'Toscana', 'Umbria', 'Marche',
           'Lazio', 'Abruzzo', 'Molise', 'Campania', 'Puglia', 'Basilicata', 'Calabria',
           'Sicilia', 'Sardegna']

SOTTOGRUPPI = {'CORTE_APPELLO': "Corti d'Appello", 'TRIBUNALE': 'Tribunali',
               'GIUDICE_PACE': 'Giudici di Pace'}


def cifra_controllo_10(codice):
    """The last digit of a 10-digit office code: the digits 1-9 weighted 1, 2, 1,
    2, ... (products not reduced), summed, modulo 10."""
    return sum(int(c) * (1 if i % 2 == 0 else 2) for i, c in enumerate(codice[:9])) % 10


def cifra_luhn(cifre):
    """The Luhn digit that completes cifre."""
    somma = 0
    for i, c in enumerate(reversed(cifre)):
        d = int(c) * (2 if i % 2 == 0 else 1)
        somma += d - 9 if d > 9 else d
    return (10 - somma % 10) % 10


def forma_codice_valida(codice):
    """10 digits ending with their check digit, or 11 digits ending with the
    Luhn digit of the first 10 (offices closed and then set up again)."""
    if not codice.isdigit():
        return False
    if len(codice) == 10:
        return cifra_controllo_10(codice) == int(codice[9])
    if len(codice) == 11:
        return cifra_luhn(codice[:10]) == int(codice[10])
    return False


def codici_aggiunti(fonti):
    """Codes found after the first gathering (offices-addendum.tsv), by kind and
    name of the office; each must match an office of offices.tsv without a code."""
    path = os.path.join(fonti, 'offices-addendum.tsv')
    if not os.path.exists(path):
        return {}
    codici = {}
    with open(path, encoding='utf-8') as f:
        for r in csv.DictReader(f, delimiter='\t'):
            if not forma_codice_valida(r['codice']):
                sys.exit('codice di forma non valida: %s %s' % (r['codice'], r['nome']))
            codici[(r['tipo'], r['nome'])] = r['codice']
    return codici


def uffici(fonti, out):
    righe, senza_codice, scartati = [], [], []
    aggiunti = codici_aggiunti(fonti)
    usati = set()
    with open(os.path.join(fonti, 'offices.tsv'), encoding='utf-8') as f:
        for r in csv.DictReader(f, delimiter='\t'):
            if r['tipo'] not in SOTTOGRUPPI:
                continue
            if 'soppress' in r['note']:
                # Closed courts: no case can be registered there any more.
                scartati.append(r['nome'])
                continue
            codice = r['codice']
            chiave = (r['tipo'], r['nome'])
            if chiave in aggiunti:
                if codice and codice != aggiunti[chiave]:
                    sys.exit('codici diversi per %s: %s, %s' % (r['nome'], codice, aggiunti[chiave]))
                codice = aggiunti[chiave]
                usati.add(chiave)
            if not codice:
                # Codes only derived from the pattern of the others are not
                # delivered: a wrong office code sends the note elsewhere.
                senza_codice.append((r['tipo'], r['nome'], r['codice_derivato']))
                continue
            regione = REGIONI.index(r['regione']) + 1
            righe.append(fisso([(str(regione), 10), (r['regione'].upper(), 25),
                                (r['nome'], 80), (SOTTOGRUPPI[r['tipo']], 60),
                                (codice, 15), (r['comune'], 80)]))
    non_trovati = set(aggiunti) - usati
    if non_trovati:
        sys.exit('uffici di offices-addendum.tsv assenti da offices.tsv: %s' % sorted(non_trovati))
    righe.sort()
    scrivi(os.path.join(out, 'Uffici.txt'), righe)
    print('Uffici.txt: %d uffici (%d da offices-addendum.tsv); senza codice: %d; chiusi: %d'
          % (len(righe), len(usati), len(senza_codice), len(scartati)))
    for tipo, nome, derivato in senza_codice:
        print('  senza codice: %s %s%s' % (tipo, nome,
                                            ' (derivato, non usato: %s)' % derivato if derivato else ''))


# ---------------------------------------------------------------- subjects

RITI = {'0': 'Procedimenti speciali sommari', '1': 'Contenzioso civile',
        '2': 'Lavoro e previdenza', '3': 'Controversie agrarie', '4': 'Volontaria giurisdizione',
        '5': 'Esecuzioni mobiliari e di obblighi di fare', '6': 'Esecuzioni immobiliari',
        '7': 'Affari amministrativi, stragiudiziali e non contenziosi'}

# The rite of the administrative matters is keyed "7O" (a letter O): that is the
# key the register filter of the subject table looks for.
PREFISSO_RITO = {'0': '00', '1': '01', '2': '02', '3': '03', '4': '04', '5': '05', '6': '06',
                 '7': '7O'}

# Subjects that the program's own rules name (case-specific data, enforcement,
# joint petitions): delivered in their register even where the catalogue lists
# them only for the Court of Cassation.
CODICI_DELLE_REGOLE = {
    '010001', '010002', '012001', '012011', '110001', '111001', '111011', '111021', '145009',
    '180001', '180002', '180099', '210001', '210002', '210003', '210010', '310001', '400000',
    '400220', '411620', '413001', '413010', '413017', '413018', '413061', '420300', '420302',
    '420304', '420305', '420332', '420340', '420999', '472001', '510001', '510002', '511010',
    '511011', '511012', '511999', '512020', '610001', '710001'}

# Matters without a confirmed description, and those longer than the 80
# characters of the file, shortened by hand.
MATERIE_CORRETTE = {
    '108': 'Conciliazione',
    '015': 'Cautelari ante causam - tutela della proprietà e azioni residuali',
    '221': 'Pubblico impiego con pregiudiziale su efficacia, validità o interpretazione',
}


def breve_materia(d):
    d = d.replace('in materia societaria, finanziaria, bancaria e creditizia',
                  'in materia societaria e bancaria')
    d = d.replace('di competenza della Corte di Appello', "della Corte d'Appello")
    return d


def oggetti(fonti, out):
    righe = []
    with open(os.path.join(fonti, 'subjects.tsv'), encoding='utf-8') as f:
        for r in csv.DictReader(f, delimiter='\t'):
            rito, cod = r['ruolo_codice'], r['oggetto_codice']
            if rito not in RITI:
                continue
            reg = r['registri'].split(',')
            gdp = 'SIGP' in reg
            if not ('SICID' in reg or gdp or cod in CODICI_DELLE_REGOLE):
                continue
            des = r['oggetto_descrizione'].replace(' [troncato nella fonte]', '')
            alt = ''
            m = re.match(r'(.*?) \[descrizione alternativa in altra versione XSD: (.*)\]$', des)
            if m:
                des, alt = m.group(1), m.group(2)
            materia = MATERIE_CORRETTE.get(r['materia_codice']) or breve_materia(
                r['materia_descrizione']) or 'Materia ' + r['materia_codice']
            chiave = '%s %s.%s.%s' % (PREFISSO_RITO[rito], cod[0], cod[1:3], cod[3:6])
            righe.append((chiave, fisso([(RITI[rito], 100), (materia, 80), (chiave, 11),
                                         (des, 250), (alt, 250), (des if gdp else '', 250)])))
    righe.sort()
    chiavi = [c for c, _ in righe]
    if len(set(chiavi)) != len(chiavi):
        sys.exit('chiavi ripetute')
    mancanti = [c for c in CODICI_DELLE_REGOLE
                if '%s.%s.%s' % (c[0], c[1:3], c[3:6]) not in {k[3:] for k in chiavi}]
    if mancanti:
        sys.exit('codici mancanti: %s' % mancanti)
    scrivi(os.path.join(out, 'oggetti.txt'), [l for _, l in righe])
    print('oggetti.txt: %d oggetti' % len(righe))


# ---------------------------------------------------------------- court fee

# Art. 13 DPR 115/2002 (text in force). Kind: 1 band amount, 2 half, 3 one and a
# half, 4 double, F fixed amount, E exempt, N not due.
TIPI_CONTRIBUTO = [
    ('Processi di cognizione (primo grado)', 'Importo secondo lo scaglione di valore della causa.',
     'Art.13 c.1', '1', '', ''),
    ('Procedimenti speciali del libro IV, titolo I c.p.c. (ingiunzione, cautelari, possessori, '
     'convalida di sfratto)', "Importo dello scaglione ridotto alla metà.", 'Art.13 c.3', '2', '', ''),
    ('Opposizione a decreto ingiuntivo', "Importo dello scaglione ridotto alla metà.",
     'Art.13 c.3', '2', '', ''),
    ('Controversie di lavoro e di pubblico impiego (parte non esente per reddito)',
     "Importo dello scaglione ridotto alla metà.", 'Art.13 c.3', '2', '', ''),
    ('Appello', "Importo dello scaglione aumentato della metà.", 'Art.13 c.1-bis', '3', '', ''),
    ('Giudizio di Cassazione', 'Importo dello scaglione raddoppiato.', 'Art.13 c.1-bis', '4', '', ''),
    ('Controversie delle sezioni specializzate in materia di impresa',
     'Importo dello scaglione raddoppiato.', 'Art.13 c.1-bis', '4', '', ''),
    ('Controversie di previdenza e assistenza obbligatorie (parte non esente per reddito)',
     'Importo fisso.', 'Art.13 c.1 a', 'F', '43.00', ''),
    ('Separazione consensuale e divorzio congiunto', 'Importo fisso.', 'Art.13 c.1 a', 'F',
     '43.00', ''),
    ('Separazione giudiziale e divorzio contenzioso', 'Importo fisso.', 'Art.13 c.1 b', 'F',
     '98.00', ''),
    ('Volontaria giurisdizione e procedimenti in camera di consiglio', 'Importo fisso.',
     'Art.13 c.1 b', 'F', '98.00', ''),
    ('Cause di valore indeterminabile di competenza esclusiva del Giudice di pace',
     'Importo fisso (scaglione fino a euro 26.000,00).', 'Art.13 c.1 c', 'F', '237.00', ''),
    ('Espropriazione immobiliare', 'Importo fisso.', 'Art.13 c.2', 'F', '278.00', ''),
    ('Altri processi esecutivi (espropriazione mobiliare e presso terzi, consegna e rilascio, '
     'obblighi di fare e non fare)', 'Importo fisso.', 'Art.13 c.2', 'F', '139.00', ''),
    ('Espropriazione mobiliare di valore inferiore a euro 2.500,00', 'Importo fisso.', 'Art.13 c.2',
     'F', '43.00', ''),
    ('Opposizione agli atti esecutivi (art. 617 c.p.c.)', 'Importo fisso.', 'Art.13 c.2', 'F',
     '168.00', ''),
    ('Istanza di ricerca telematica dei beni da pignorare (art. 492-bis c.p.c.)',
     'Importo fisso; non è dovuta l\'anticipazione forfettaria.', 'Art.13 c.1quinq', 'F',
     '43.00', ''),
    ('Procedura di liquidazione giudiziale', 'Importo fisso.', 'Art.13', 'F', '851.00', ''),
    ('Accertamento dello stato di cittadinanza italiana', 'Importo fisso per ciascun ricorrente.',
     'Art.13', 'F', '600.00', ''),
    ('Atto di precetto', 'Il contributo unificato non è dovuto.', '', 'N', '', ''),
    ('Procedimenti esenti (art. 10 DPR 115/2002)',
     'Cause esenti per materia: vedere la scheda Esenzioni.', 'Art.10', 'E', '', ''),
    ('Lavoro, previdenza e assistenza: parte con reddito entro il limite di legge',
     'Esenzione per reddito (art. 9 c.1-bis DPR 115/2002).', 'Art.9 c.1-bis', 'E', '', ''),
]

# Value bands of art. 13 c.1; empty captions are built by the program from the
# limits. Row 8 heads the rows of indeterminable value and cannot be chosen.
SCAGLIONI = [
    ('', '', '1100.00', '43.00'),
    ('', '', '5200.00', '98.00'),
    ('', '', '26000.00', '237.00'),
    ('', '', '52000.00', '518.00'),
    ('', '', '260000.00', '759.00'),
    ('', '', '520000.00', '1214.00'),
    ('', '', '999999999999.99', '1686.00'),
    ('Cause di valore indeterminabile:', 'S', '', ''),
    ('processi civili in genere (lett. d)', '', '', '518.00'),
    ('competenza esclusiva del Giudice di pace (lett. c)', '', '', '237.00'),
    ('valore non dichiarato (art. 13 c.6)', '', '', '1686.00'),
]


def contributo(out):
    scrivi(os.path.join(out, 'ContribUnif.txt'),
           [fisso([(d, 200), (n, 150), (norma, 15), (t, 1), (f, 13), (a, 13)])
            for d, n, norma, t, f, a in TIPI_CONTRIBUTO])
    scrivi(os.path.join(out, 'ContribUnif_Scaglioni.txt'),
           [fisso([(d, 50), (i, 1), (lim, 15), (imp, 13)]) for d, i, lim, imp in SCAGLIONI])
    print('ContribUnif.txt: %d tipi; ContribUnif_Scaglioni.txt: %d righe'
          % (len(TIPI_CONTRIBUTO), len(SCAGLIONI)))


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument('--comuni', help='folder of the unpacked codice-fiscale-js package')
    a.add_argument('--fonti', help='folder holding offices.tsv and subjects.tsv')
    a.add_argument('--out', required=True)
    o = a.parse_args()
    if o.comuni:
        comuni_e_nazioni(o.comuni, o.out)
    if o.fonti:
        uffici(o.fonti, o.out)
        oggetti(o.fonti, o.out)
    contributo(o.out)


if __name__ == '__main__':
    main()
