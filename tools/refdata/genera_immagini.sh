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

# Check boxes drawn pixel by pixel: a one-pixel frame, and a tick in the ticked one.
casella() {
  printf 'P1\n13 13\n'
  for y in 0 1 2 3 4 5 6 7 8 9 10 11 12; do
    for x in 0 1 2 3 4 5 6 7 8 9 10 11 12; do
      p=0
      if [ $x -eq 0 ] || [ $x -eq 12 ] || [ $y -eq 0 ] || [ $y -eq 12 ]; then p=1; fi
      if [ "$1" = spunta ]; then
        case "$x,$y" in
          3,6|3,7|4,7|4,8|5,8|5,9|6,8|6,7|7,6|7,5|8,5|8,4|9,4|9,3|10,3|4,6|5,7|6,6|7,4|8,3) p=1;;
        esac
      fi
      printf '%s ' $p
    done
    printf '\n'
  done
}
casella vuota | convert pbm:- "$out/unckd.gif"
casella spunta | convert pbm:- "$out/ckd.gif"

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
