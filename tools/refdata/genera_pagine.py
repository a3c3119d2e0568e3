#!/usr/bin/env python3
"""Writes the four court-fee explanation pages of data/ (ASCII with HTML entities,
so that any reader shows the accents right).

    genera_pagine.py --out DATA_DIR

A link whose target is "NERVA" followed by a whole number of euros hands that
amount to the court-fee calculator, which closes with it.
"""
import argparse
import html
import os

STILE = ('body{font-family:Arial,Helvetica,sans-serif;font-size:10pt;margin:8px}'
         'h1{font-size:12pt;color:#800000}h2{font-size:10pt;margin-top:12px}'
         'table{border-collapse:collapse}td,th{border:1px solid #999;padding:2px 6px}'
         'td.i{text-align:right}p.n{font-size:8pt;color:#555}')


def euro(importo):
    """Amount cell: whole euros become a link that sets the amount."""
    testo = '{:,.2f}'.format(importo).replace(',', 'X').replace('.', ',').replace('X', '.')
    if importo == int(importo):
        return '<a href="NERVA%d">%s</a>' % (importo, testo)
    return testo


def tabella(righe, intestazione=('Procedimento', 'Importo (euro)')):
    out = ['<table>', '<tr><th>%s</th><th>%s</th></tr>' % intestazione]
    for descr, importo in righe:
        out.append('<tr><td>%s</td><td class="i">%s</td></tr>' % (descr, euro(importo)))
    out.append('</table>')
    return '\n'.join(out)


def pagina(titolo, corpo):
    t = ('<html>\n<head>\n<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">\n'
         '<title>%s</title>\n<style>%s</style>\n</head>\n<body>\n<h1>%s</h1>\n%s\n'
         '<p class="n">Importi dell\'art. 13 DPR 30 maggio 2002 n. 115 nel testo vigente: '
         'verificare sempre eventuali aggiornamenti normativi prima del deposito.</p>\n'
         '</body>\n</html>\n') % (titolo, STILE, titolo, corpo)
    # Accents as entities: the page is plain ASCII whatever reads it.
    return t.encode('ascii', 'xmlcharrefreplace').decode('ascii') \
        .replace('&#224;', '&agrave;').replace('&#232;', '&egrave;').replace('&#233;', '&eacute;') \
        .replace('&#236;', '&igrave;').replace('&#242;', '&ograve;').replace('&#249;', '&ugrave;')


ALTRO = pagina('Contributo unificato: importi generali', '\n'.join([
    '<p>Il contributo unificato &egrave; dovuto da chi iscrive la causa a ruolo (art. 9 e 14 '
    'DPR 115/2002). Cliccando su un importo lo si riporta nella nota.</p>',
    '<h2>Processi di cognizione: scaglioni di valore (art. 13 c.1)</h2>',
    tabella([('fino a euro 1.100,00', 43), ('oltre euro 1.100,00 e fino a euro 5.200,00', 98),
             ('oltre euro 5.200,00 e fino a euro 26.000,00', 237),
             ('oltre euro 26.000,00 e fino a euro 52.000,00', 518),
             ('oltre euro 52.000,00 e fino a euro 260.000,00', 759),
             ('oltre euro 260.000,00 e fino a euro 520.000,00', 1214),
             ('oltre euro 520.000,00', 1686),
             ('valore indeterminabile', 518),
             ('valore indeterminabile, competenza esclusiva del Giudice di pace', 237)],
            ('Valore della causa', 'Importo (euro)')),
    '<p>Se nelle conclusioni dell\'atto introduttivo manca la dichiarazione di valore, '
    'il processo si presume del valore dell\'ultimo scaglione.</p>',
    '<h2>Importi fissi</h2>',
    tabella([('Separazione consensuale e divorzio congiunto', 43),
             ('Separazione giudiziale e divorzio contenzioso', 98),
             ('Volontaria giurisdizione e procedimenti in camera di consiglio', 98),
             ('Espropriazione immobiliare', 278),
             ('Altri processi esecutivi (mobiliare, presso terzi, rilascio, obblighi di fare)', 139),
             ('Espropriazione mobiliare di valore inferiore a euro 2.500,00', 43),
             ('Opposizione agli atti esecutivi (art. 617 c.p.c.)', 168),
             ('Ricerca telematica dei beni da pignorare (art. 492-bis c.p.c.)', 43),
             ('Procedura di liquidazione giudiziale', 851),
             ('Accertamento dello stato di cittadinanza, per ciascun ricorrente', 600)]),
    '<h2>Maggiorazioni</h2>',
    '<p>Per l\'appello l\'importo &egrave; aumentato della met&agrave;, per il giudizio di '
    'Cassazione e per le cause delle sezioni specializzate in materia di impresa &egrave; '
    'raddoppiato (art. 13 c.1-bis). Se il difensore non indica il proprio indirizzo PEC o la '
    'parte non indica il proprio codice fiscale l\'importo &egrave; aumentato della met&agrave; '
    '(art. 13 c.3-bis). La scheda <b>Scaglioni</b> calcola questi importi.</p>',
    '<h2>Anticipazione forfettaria</h2>',
    '<p>All\'iscrizione a ruolo si versano anche euro 27,00 per le notificazioni d\'ufficio '
    '(art. 30 DPR 115/2002), non dovuti nei casi di esenzione: non fanno parte del contributo '
    'unificato e non vanno indicati nella nota.</p>',
]))

ESENZIONI = pagina('Contributo unificato: esenzioni', '\n'.join([
    '<p>Non pagano il contributo unificato, tra gli altri (art. 10 DPR 115/2002):</p>',
    '<ul>',
    '<li>i procedimenti in materia di stato e capacit&agrave; delle persone (interdizione, '
    'inabilitazione, amministrazione di sostegno);</li>',
    '<li>i procedimenti relativi ai figli minori e quelli di rettificazione dello stato '
    'civile;</li>',
    '<li>le controversie di lavoro, previdenza e assistenza della parte con reddito entro il '
    'limite di legge (art. 9 c.1-bis);</li>',
    '<li>i procedimenti dichiarati esenti da una legge speciale;</li>',
    '<li>la parte ammessa al patrocinio a spese dello Stato (il contributo &egrave; prenotato a '
    'debito).</li>',
    '</ul>',
    '<p>Premendo <b>Esente</b> la nota indica il contributo come esente; nella nota va '
    'comunque specificata la norma di esenzione quando richiesta.</p>',
]))

RICORSI = pagina('Contributo unificato: ricorsi e procedimenti speciali', '\n'.join([
    '<p>Per i procedimenti speciali del libro IV, titolo I del codice di procedura civile '
    '(ingiunzione, procedimenti cautelari e possessori, convalida di sfratto) e per '
    'l\'opposizione a decreto ingiuntivo l\'importo dello scaglione &egrave; ridotto alla '
    'met&agrave; (art. 13 c.3). La stessa riduzione vale per le controversie di lavoro e di '
    'pubblico impiego della parte non esente.</p>',
    tabella([('fino a euro 1.100,00', 21.5), ('oltre euro 1.100,00 e fino a euro 5.200,00', 49),
             ('oltre euro 5.200,00 e fino a euro 26.000,00', 118.5),
             ('oltre euro 26.000,00 e fino a euro 52.000,00', 259),
             ('oltre euro 52.000,00 e fino a euro 260.000,00', 379.5),
             ('oltre euro 260.000,00 e fino a euro 520.000,00', 607),
             ('oltre euro 520.000,00', 843)],
            ('Valore della causa', 'Importo dimezzato (euro)')),
    '<p>Gli importi con i centesimi si indicano a mano nella nota, oppure si calcolano dalla '
    'scheda <b>Scaglioni</b>.</p>',
    '<p>Per le controversie di previdenza e assistenza obbligatorie della parte non esente '
    'l\'importo &egrave; fisso: %s euro.</p>' % euro(43),
]))

PENALE = pagina('Contributo unificato: parte civile nel processo penale', '\n'.join([
    '<p>Per l\'azione civile esercitata nel processo penale il contributo unificato non '
    '&egrave; dovuto al momento della costituzione di parte civile (art. 12 DPR 115/2002): '
    '&egrave; dovuto solo in caso di accoglimento della domanda di risarcimento, in base '
    'alla somma liquidata.</p>',
    '<p>Premendo <b>Esente</b> la nota indica il contributo come non versato per esenzione.</p>',
]))


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument('--out', required=True)
    o = a.parse_args()
    for nome, testo in (('ContribUnif_Altro.htm', ALTRO), ('ContribUnif_Esenzioni.htm', ESENZIONI),
                        ('ContribUnif_Ricorsi.htm', RICORSI), ('ContribUnif_Penale.htm', PENALE)):
        with open(os.path.join(o.out, nome), 'w', encoding='ascii', newline='\r\n') as f:
            f.write(testo)


if __name__ == '__main__':
    main()
