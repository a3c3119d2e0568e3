#!/usr/bin/env python3
"""Writes data/licenza.pdf, the licence document opened from the About box: a
one-page PDF with the standard Helvetica font, so that no font file is needed.

    genera_licenza.py --out DATA_DIR
"""
import argparse
import os
import textwrap

TITOLO = "Nerva nir - Licenza d'uso"

PARAGRAFI = [
    "Nerva nir compila la nota di iscrizione a ruolo, la stampa con i codici a barre "
    "PDF417 e conserva le note compilate. Il programma e i file che lo accompagnano sono "
    "forniti \"cos\u00ec come sono\", senza garanzia di alcun tipo, espressa o implicita, "
    "compresa quella di idoneit\u00e0 a uno scopo particolare.",
    "Chi usa il programma resta responsabile del contenuto delle note che deposita: prima "
    "del deposito verifichi l'ufficio giudiziario, il codice dell'oggetto, l'importo del "
    "contributo unificato e i dati delle parti. Le tabelle di riferimento (uffici, oggetti, "
    "contributo unificato, comuni e stati esteri) riflettono le fonti pubbliche disponibili "
    "alla data di rilascio e possono non essere aggiornate.",
    "L'autore non risponde di danni diretti o indiretti derivanti dall'uso del programma, "
    "dei suoi dati o dall'impossibilit\u00e0 di usarli.",
    "Dati di terzi. L'elenco dei comuni italiani, attuali e soppressi, e degli stati esteri "
    "con i loro codici catastali (file Comuni.txt e Nazioni.txt) \u00e8 tratto dal pacchetto "
    "codice-fiscale-js dei suoi autori, distribuito con licenza Creative Commons "
    "Attribuzione - Condividi allo stesso modo 4.0 Internazionale (CC BY-SA 4.0); i due "
    "file, adattati nel formato del programma, sono distribuiti con la stessa licenza. "
    "I codici degli uffici giudiziari e degli oggetti sono dati pubblici del Ministero "
    "della Giustizia; gli importi del contributo unificato sono quelli dell'art. 13 del "
    "DPR 30 maggio 2002 n. 115.",
]


def testo_pdf(s):
    b = s.encode('cp1252')
    return b.replace(b'\\', b'\\\\').replace(b'(', b'\\(').replace(b')', b'\\)')


def contenuto():
    righe = [(TITOLO, 16, 24)]
    for p in PARAGRAFI:
        for r in textwrap.wrap(p, 88):
            righe.append((r, 10, 14))
        righe.append(('', 10, 8))
    out = [b'BT', b'72 770 Td']
    primo = True
    for testo, corpo, interlinea in righe:
        if not primo:
            out.append(b'0 -%d Td' % interlinea)
        primo = False
        out.append(b'/F%d %d Tf' % (2 if corpo == 16 else 1, corpo))
        out.append(b'(' + testo_pdf(testo) + b') Tj')
    out.append(b'ET')
    return b'\n'.join(out) + b'\n'


def pdf():
    flusso = contenuto()
    oggetti = [
        b'<< /Type /Catalog /Pages 2 0 R >>',
        b'<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
        b'<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] '
        b'/Resources << /Font << /F1 4 0 R /F2 5 0 R >> >> /Contents 6 0 R >>',
        b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>',
        b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>',
        b'<< /Length %d >>\nstream\n' % len(flusso) + flusso + b'endstream',
        b'<< /Title (' + testo_pdf(TITOLO) + b') /Producer (Nerva nir) >>',
    ]
    out = b'%PDF-1.4\n%\xe2\xe3\xcf\xd3\n'
    posizioni = []
    for i, o in enumerate(oggetti, 1):
        posizioni.append(len(out))
        out += b'%d 0 obj\n' % i + o + b'\nendobj\n'
    xref = len(out)
    out += b'xref\n0 %d\n0000000000 65535 f \n' % (len(oggetti) + 1)
    for p in posizioni:
        out += b'%010d 00000 n \n' % p
    out += (b'trailer\n<< /Size %d /Root 1 0 R /Info 7 0 R >>\nstartxref\n%d\n%%%%EOF\n'
            % (len(oggetti) + 1, xref))
    return out


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument('--out', required=True)
    with open(os.path.join(a.parse_args().out, 'licenza.pdf'), 'wb') as f:
        f.write(pdf())


if __name__ == '__main__':
    main()
