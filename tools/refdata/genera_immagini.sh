#!/bin/sh
# Draws the pictures delivered beside the program (ImageMagick 6):
#   ckd.gif, unckd.gif   check boxes of the printout, 13 x 13
#   banner_1.png         main window, upper banner, 633 x 147
#   banner_2.png         main window, lower banner, 257 x 234
#   logo.png             main window, maker's logo, 141 x 21
# usage: genera_immagini.sh DATA_DIR
set -e
out=${1:?cartella di destinazione}
font=DejaVu-Sans-Bold
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ] && font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

convert -size 13x13 xc:white -fill none -stroke black -strokewidth 1 -draw "rectangle 0,0 12,12" \
  +antialias -colors 2 "$out/unckd.gif"
convert -size 13x13 xc:white -fill none -stroke black -strokewidth 1 -draw "rectangle 0,0 12,12" \
  -strokewidth 2 -draw "polyline 3,6 5,9 10,3" +antialias -colors 2 "$out/ckd.gif"

convert -size 633x147 gradient:'#7a1010'-'#2b0505' \
  -fill '#f4e9d8' -font "$font" -pointsize 46 -annotate +28+72 'Nerva nir' \
  -fill '#e0c9a6' -pointsize 17 -annotate +30+104 'Nota di iscrizione a ruolo con codice a barre' \
  -stroke '#e0c9a6' -strokewidth 2 -draw 'line 30,118 420,118' \
  -stroke none -fill '#f4e9d8' -draw 'rectangle 470,30 480,118' -draw 'rectangle 500,30 504,118' \
  -draw 'rectangle 516,30 530,118' -draw 'rectangle 540,30 544,118' -draw 'rectangle 556,30 566,118' \
  -draw 'rectangle 578,30 582,118' -draw 'rectangle 592,30 600,118' \
  -depth 8 -strip "$out/banner_1.png"

convert -size 257x234 gradient:'#f4e9d8'-'#d9c3a0' \
  -fill '#7a1010' -draw 'roundrectangle 18,18 238,215 12,12' \
  -fill '#f4e9d8' -font "$font" -pointsize 22 -annotate +38+70 'Iscrizione' \
  -pointsize 22 -annotate +38+100 'a ruolo' \
  -fill '#e0c9a6' -pointsize 12 -annotate +38+140 'SICC  SIL  SIVG' \
  -annotate +38+160 'SIEC  APC  GDP' \
  -depth 8 -strip "$out/banner_2.png"

convert -size 141x21 xc:'#7a1010' -fill '#f4e9d8' -font "$font" -pointsize 13 \
  -gravity center -annotate +0+0 'Nerva nir' -depth 8 -strip "$out/logo.png"
