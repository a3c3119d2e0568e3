#!/bin/sh
# Writes data/licenza.pdf, the licence document opened from the About box: the text
# of licenza.ms (Italian) followed by the full text of the GNU GPL version 3 (the
# project's LICENSE), typeset by groff (Debian package groff). The PDF uses the
# standard PDF fonts, so that no font file is embedded, and carries a fixed date:
# the same sources always give the same file.
#   usage: tools/refdata/genera_licenza.sh DATA_DIR
set -e
out=${1:?cartella di destinazione}
dir=$(cd "$(dirname "$0")" && pwd)
radice=$(cd "$dir/../.." && pwd)
SOURCE_DATE_EPOCH=1797235200   # 2026-12-14, the release of version 1.3.6
export SOURCE_DATE_EPOCH
{
  cat "$dir/licenza.ms"
  printf '.bp\n.SH\nGNU General Public License, versione 3\n.LP\n.ft CR\n.ps 8\n.vs 10\n.nf\n'
  # Every line as it is: backslashes escaped, a leading dot or quote kept literal.
  sed -e 's/\\/\\e/g' -e "s/^\([.']\)/\\\\\&\1/" "$radice/LICENSE"
  printf '.fi\n'
} | groff -k -ms -Tpdf -P-pa4 > "$out/licenza.pdf"
