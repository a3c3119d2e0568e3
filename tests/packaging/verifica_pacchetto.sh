#!/usr/bin/env bash
# The Debian package of Nerva nir, checked as a desktop would see it once installed.
#   verifica_pacchetto.sh BUILD_DIR SOURCE_DIR
# Builds the package from the build tree with CPack, checks it with lintian, unpacks
# it into a temporary root (dpkg -x) and checks there: the files the program reads
# beside itself, the menu entry, the AppStream description, the file type of saved
# notes (four kinds of notes and two other XML files) and its association with the
# menu entry; then starts the unpacked program on the offscreen platform with a
# temporary home folder, and watches what it opens and writes.
set -euo pipefail
build=$(cd "$1" && pwd)
sorgenti=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
errori=0
errore() { echo "ERRORE: $*" >&2; errori=$((errori + 1)); }

# ---------------------------------------------------------------- the package
(cd "$build" && cpack -G DEB -B "$tmp/pacchetto" >"$tmp/cpack.log" 2>&1) || {
  cat "$tmp/cpack.log" >&2
  exit 1
}
deb=$(ls "$tmp"/pacchetto/nerva-nir_*.deb)
echo "pacchetto: $(basename "$deb")"

# No lintian errors; warnings and notes are printed and explained in the README.
lintian --fail-on error "$deb" || errore "lintian riporta errori"

# Depends computed from the libraries the program links.
dipende=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  [[ $dipende == *"$lib "* || $dipende == *"$lib," || $dipende == *"$lib" ]] ||
    errore "Depends senza $lib: $dipende"
done

# One version everywhere: the package, the AppStream release, the changelog, the manual.
versione=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$versione\"" "$sorgenti/packaging/nerva-nir.metainfo.xml" ||
  errore "il metainfo non ha la versione $versione"
[[ $(head -1 "$sorgenti/packaging/changelog") == "nerva-nir ($versione) "* ]] ||
  errore "il changelog non comincia dalla versione $versione"
grep -q "^\.TH .*\"Nerva nir $versione\"" "$sorgenti/packaging/nerva-nir.1" ||
  errore "la pagina di manuale non ha la versione $versione"

radice="$tmp/radice"
dpkg -x "$deb" "$radice"
usr="$radice/usr"

# ---------------------------------------------------------------- files
# The program finds its files beside itself, through the links of its folder.
[[ -x $usr/lib/nerva-nir/Dazavuzi ]] || errore "manca il programma"
[[ $(readlink -f "$usr/bin/nerva-nir") == "$usr/lib/nerva-nir/Dazavuzi" ]] ||
  errore "usr/bin/nerva-nir non porta al programma"
for f in "$sorgenti"/data/*; do
  nome=$(basename "$f")
  [[ $nome == README* ]] && continue
  cmp -s "$f" "$usr/lib/nerva-nir/$nome" || errore "dato mancante o diverso: $nome"
done
for d in 48x48 128x128 256x256; do
  [[ -s $usr/share/icons/hicolor/$d/apps/nerva-nir.png ]] || errore "manca l'icona $d"
done
[[ -s $usr/share/icons/hicolor/scalable/apps/nerva-nir.svg ]] || errore "manca l'icona scalabile"
copyright="$usr/share/doc/nerva-nir/copyright"
grep -q '^License: GPL-3+' "$copyright" || errore "copyright senza GPL-3+"
grep -q '^License: CC-BY-SA-4.0' "$copyright" || errore "copyright senza CC-BY-SA-4.0"
grep -q 'Attribution-ShareAlike 4.0 International' "$copyright" ||
  errore "copyright senza il testo della licenza CC BY-SA 4.0"
gzip -t "$usr/share/doc/nerva-nir/changelog.gz" || errore "changelog.gz non valido"
# The licence document opened from the About box: the GPL and the data's licence.
licenza=$(pdftotext "$usr/lib/nerva-nir/licenza.pdf" - 2>/dev/null || true)
for detto in "GPL-3.0-or-later" "Version 3, 29 June 2007" "CC BY-SA 4.0" "codice-fiscale-js"; do
  [[ $licenza == *"$detto"* ]] || errore "licenza.pdf non dice: $detto"
done

# ---------------------------------------------------------------- menu entry
desktop-file-validate "$usr/share/applications/nerva-nir.desktop" || errore "voce di menu non valida"
grep -qx 'Exec=nerva-nir %f' "$usr/share/applications/nerva-nir.desktop" ||
  errore "la voce di menu non passa il file al programma"
# The project has no domain of its own yet, so the identifier cannot be a reverse
# domain name: AppStream lets that one finding be lowered, and nothing else.
appstreamcli validate-tree --no-net --override=cid-desktopapp-is-not-rdns=info "$radice" ||
  errore "metainfo AppStream non valido"

# ---------------------------------------------------------------- saved notes
# The database of a desktop with the package installed: the system's own types
# plus the package's, and its menu entry.
dati="$tmp/dati"
mkdir -p "$dati/mime/packages" "$dati/applications"
cp /usr/share/mime/packages/freedesktop.org.xml "$usr/share/mime/packages/nerva-nir.xml" "$dati/mime/packages/"
cp "$usr/share/applications/nerva-nir.desktop" "$dati/applications/"
# (update-mime-database notes that the folder is not a system one: expected here.)
update-mime-database "$dati/mime" >"$tmp/mime.log" 2>&1 || { cat "$tmp/mime.log" >&2; exit 1; }
update-desktop-database "$dati/applications"
tipo() {
  XDG_DATA_HOME="$tmp/nessuno" XDG_DATA_DIRS="$dati" gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
note="$sorgenti/tests/fixtures/note"
# The notes are what the program writes today: reprinted, each comes back byte for
# byte (the insolvency note aside: such notes are not read back).
for n in SICC GDP SIEC; do
  mkdir -p "$tmp/ristampa$n"
  "$build/bin/dazavuzi-stampa" "$note/Nota$n.xml" "$tmp/ristampa$n" >/dev/null ||
    errore "ristampa di Nota$n.xml fallita"
  cmp -s "$note/Nota$n.xml" "$tmp/ristampa$n/Nota$n.xml" ||
    errore "Nota$n.xml non è più quello che il programma scrive: rigenerarla e verificare il tipo MIME"
done
for caso in NotaSICC.xml:application/x-nerva-nir-nota NotaGDP.xml:application/x-nerva-nir-nota \
            NotaSIEC.xml:application/x-nerva-nir-nota NotaAPC.xml:application/x-nerva-nir-nota \
            AltroDocumento.xml:application/xml ElencoNote.xml:application/xml; do
  file=${caso%%:*}
  atteso=${caso#*:}
  trovato=$(tipo "$note/$file")
  [[ $trovato == "$atteso" ]] || errore "$file: tipo $trovato, atteso $atteso"
done
# A double-click: the file manager asks GIO to open the note with its default
# application. A stand-in "nerva-nir" first in PATH records what it receives.
mkdir -p "$tmp/finto"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/aperto"\n' "$tmp" >"$tmp/finto/nerva-nir"
chmod +x "$tmp/finto/nerva-nir"
apri() { PATH="$tmp/finto:$PATH" XDG_DATA_HOME="$tmp/nessuno" XDG_DATA_DIRS="$dati" gio "$@"; }
apri mime application/x-nerva-nir-nota >"$tmp/mime.txt"
grep -q '^Default application for .*: nerva-nir.desktop$' "$tmp/mime.txt" ||
  errore "le note non si aprono con Nerva nir: $(cat "$tmp/mime.txt")"
apri open "$note/NotaSIEC.xml"
for _ in $(seq 100); do [[ -s $tmp/aperto ]] && break; sleep 0.1; done
[[ $(cat "$tmp/aperto" 2>/dev/null) == "$note/NotaSIEC.xml" ]] ||
  errore "il doppio clic non passa la nota al programma: $(cat "$tmp/aperto" 2>/dev/null)"

# ---------------------------------------------------------------- the program
casa="$tmp/casa"
mkdir -p "$casa/runtime"
chmod 700 "$casa/runtime"
prima=$(cd "$radice" && find . -printf '%p %s %T@\n' | sort | md5sum)
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$casa" XDG_RUNTIME_DIR="$casa/runtime" QT_QPA_PLATFORM=offscreen \
  strace -f -qq -o "$tmp/strace.log" \
  -e trace=openat,open,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate \
  timeout 60 "$usr/bin/nerva-nir" --measure-startup >"$tmp/avvio.txt" 2>"$tmp/avvio.err" ||
  errore "il programma non si avvia: $(cat "$tmp/avvio.err")"
grep -q '^monotonic_ns ' "$tmp/avvio.txt" || errore "il programma non ha mostrato la finestra principale"
head -1 "$tmp/avvio.txt"

# Every file start-up reads, found in the program's folder.
for nome in Uffici.txt ContribUnif.txt ContribUnif_Scaglioni.txt Comuni.txt Nazioni.txt \
            banner_1.png banner_2.png logo.png; do
  grep -q "open[a-z]*(.*\"$usr/lib/nerva-nir/$nome\", O_RDONLY[^)]*) = [0-9]" "$tmp/strace.log" ||
    errore "all'avvio il programma non ha letto $nome"
done
# Nothing written outside the home folder: no file opened for writing, created,
# renamed or removed elsewhere (the terminal and /dev/null aside).
fuori=$(grep -E 'open[a-z]*\(.*(O_WRONLY|O_RDWR|O_CREAT)|creat\(|mkdir|rename|unlink|rmdir|link\(|linkat|symlink|truncate' "$tmp/strace.log" |
  grep -v -- '= -1 ' | grep -v "\"$casa" | grep -v -E '"/dev/(null|tty)"' || true)
[[ -z $fuori ]] || errore "scritture fuori dalla cartella home: $fuori"
dopo=$(cd "$radice" && find . -printf '%p %s %T@\n' | sort | md5sum)
[[ $prima == "$dopo" ]] || errore "il programma ha cambiato la cartella installata"
[[ -d $casa/Dazavuzi ]] || errore "manca la cartella privata in $casa"

if ((errori)); then
  echo "$errori errori" >&2
  exit 1
fi
echo "pacchetto verificato"
