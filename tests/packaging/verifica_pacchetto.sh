#!/usr/bin/env bash
# The Debian package of Nerva nir, checked as a desktop would see it once installed.
#   verifica_pacchetto.sh BUILD_DIR SOURCE_DIR
# Builds the package from the build tree with CPack, checks it with lintian, unpacks
# it into a temporary root (dpkg -x) and checks there: the files the program reads
# beside itself, the menu entry, the AppStream description, the file type of saved
# notes (four kinds of notes and two other XML files) and its association with the
# menu entry; then starts the unpacked program on the offscreen platform with a
# temporary home folder, and watches what it opens and writes; and, as accounts
# other than root, prints a note and starts the program: each account prints into
# a folder of its own and writes only inside its home and runtime folder.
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

radice="$tmp/radice"
dpkg -x "$deb" "$radice"
usr="$radice/usr"

# One version everywhere, the project's: the package, the program itself, the
# AppStream release, the changelog, the manual pages.
versione=$(dpkg-deb -f "$deb" Version)
[[ $versione == "$(sed -n 's/^project(NervaNir VERSION \([0-9.]*\).*/\1/p' "$sorgenti/CMakeLists.txt")" ]] ||
  errore "il pacchetto ha la versione $versione, il progetto un'altra"
[[ $(env -i PATH=/usr/bin:/bin "$usr/bin/nerva-nir" --version) == "Nerva nir $versione" ]] ||
  errore "nerva-nir --version non dice la versione $versione"
grep -q "<release version=\"$versione\"" "$usr/share/metainfo/nerva-nir.metainfo.xml" ||
  errore "il metainfo non ha la versione $versione"
[[ $(zcat "$usr/share/doc/nerva-nir/changelog.gz" | head -1) == "nerva-nir ($versione) "* ]] ||
  errore "il changelog non comincia dalla versione $versione"
# Every command has its manual page.
for comando in "$usr"/bin/*; do
  nome=$(basename "$comando")
  pagina="$usr/share/man/man1/$nome.1.gz"
  zcat "$pagina" 2>/dev/null | grep -q "^\.TH .*\"Nerva nir $versione\"" ||
    errore "la pagina di manuale di $nome manca o non ha la versione $versione"
done
for comando in nerva-nir dazavuzi-stampa dazavuzi-barcode; do
  [[ -x $usr/bin/$comando ]] || errore "manca il comando $comando"
done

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

# ---------------------------------------------------------------- other accounts
# An office computer: the package installed once, used by accounts that are not
# root. As root, accounts with unused numbers stand in (no entry in the user
# database: nothing to add or remove); as another user, that user alone.
utenti=()
if [[ $(id -u) -ne 0 ]]; then
  utenti=("$(id -u)")
elif command -v setpriv >/dev/null; then
  for n in $(seq 54321 54400); do
    getent passwd "$n" >/dev/null || getent group "$n" >/dev/null || utenti+=("$n")
    ((${#utenti[@]} == 2)) && break
  done
else
  echo "SALTATO: senza setpriv non si prova il programma come altri utenti"
fi
come() {   # come UID COMMAND...: COMMAND run as that user
  local u=$1
  shift
  if [[ $u == "$(id -u)" ]]; then "$@"; else setpriv --reuid="$u" --regid="$u" --clear-groups -- "$@"; fi
}
scritture_fuori() {   # scritture_fuori LOG FOLDER: what LOG shows written outside FOLDER
  grep -E 'open[a-z]*\(.*(O_WRONLY|O_RDWR|O_CREAT)|creat\(|mkdir|rename|unlink|rmdir|link\(|linkat|symlink|truncate|chmod|chown' "$1" |
    grep -v -- '= -1 ' | grep -v "\"$2" | grep -v -E '"/dev/(null|tty)"' || true
}
traccia() {   # traccia LOG UID COMMAND...: COMMAND run as that user, its file calls in LOG
  local log=$1 u=$2
  shift 2
  if [[ $u == "$(id -u)" ]]; then
    strace -f -qq -o "$log" -e trace="$tracciato" "$@"
  else
    strace -f -qq -o "$log" -e trace="$tracciato" setpriv --reuid="$u" --regid="$u" --clear-groups -- "$@"
  fi
}
tracciato="openat,open,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,chown,fchownat"
if ((${#utenti[@]})); then
  chmod 755 "$tmp"   # the unpacked program, readable by every account as once installed
  mkdir -p "$tmp/note"
  cp "$note/NotaSICC.xml" "$note/NotaSICC.ini" "$tmp/note/"
  chmod -R a+rX "$tmp/note"
  stampe=()
  for i in "${!utenti[@]}"; do
    u=${utenti[$i]}
    casa_u="$tmp/utente$i"
    mkdir -p "$casa_u/runtime"
    chown -R "$u:$u" "$casa_u" 2>/dev/null || true
    chmod 700 "$casa_u/runtime"
    # A printout of more than 30 days ago, left by an earlier run.
    vecchia="$casa_u/runtime/KoTmpNerva/tmpVecchia"
    come "$u" mkdir -p -m 700 "$vecchia"
    come "$u" touch -d '40 days ago' "$vecchia"
    ambiente=(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$casa_u" XDG_RUNTIME_DIR="$casa_u/runtime"
              QT_QPA_PLATFORM=offscreen)
    # the note printed, as the program prints it, into the user's own folder
    cartella=$(traccia "$tmp/stampa$i.log" "$u" "${ambiente[@]}" timeout 60 "$usr/bin/dazavuzi-stampa" "$tmp/note/NotaSICC.xml" 2>"$tmp/stampa$i.err") ||
      errore "l'utente $u non riesce a stampare: $(cat "$tmp/stampa$i.err")"
    stampe+=("$cartella")
    [[ $cartella == "$casa_u/runtime/KoTmpNerva/tmp"* && -s $cartella/DAZAVUZI_PDF417.html ]] ||
      errore "l'utente $u ha stampato in \"$cartella\", non nella sua cartella"
    [[ $(stat -c '%u %a' "$casa_u/runtime/KoTmpNerva") == "$u 700" && $(stat -c '%u %a' "$cartella") == "$u 700" ]] ||
      errore "la cartella delle stampe di $u non è solo sua"
    fuori=$(scritture_fuori "$tmp/stampa$i.log" "$casa_u")
    [[ -z $fuori ]] || errore "la stampa di $u scrive fuori dalla sua cartella: $fuori"
    # the program started: old printouts go, nothing is written outside the home
    traccia "$tmp/avvio$i.log" "$u" "${ambiente[@]}" timeout 60 "$usr/bin/nerva-nir" --measure-startup >/dev/null 2>"$tmp/avvio$i.err" ||
      errore "l'utente $u non riesce ad avviare il programma: $(cat "$tmp/avvio$i.err")"
    [[ ! -e $vecchia && -d $cartella ]] || errore "all'avvio le stampe vecchie di $u restano o le nuove spariscono"
    fuori=$(scritture_fuori "$tmp/avvio$i.log" "$casa_u")
    [[ -z $fuori ]] || errore "il programma avviato da $u scrive fuori dalla sua cartella: $fuori"
    [[ -d $casa_u/Dazavuzi ]] || errore "manca la cartella privata di $u"
  done
  if ((${#utenti[@]} == 2)); then
    [[ ${stampe[0]} != "${stampe[1]}" ]] || errore "due utenti stampano nella stessa cartella"
    come "${utenti[1]}" ls "${stampe[0]}" >/dev/null 2>&1 &&
      errore "un utente legge le stampe di un altro"
    # Without any home (HOME unset, no entry in the user database) the private folder
    # is in the runtime folder: the program's own folder is not writable.
    u=${utenti[1]}
    runtime="$tmp/utente1/runtime"
    traccia "$tmp/senzacasa.log" "$u" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
      timeout 60 "$usr/bin/nerva-nir" --measure-startup >/dev/null 2>"$tmp/senzacasa.err" ||
      errore "senza cartella personale il programma non si avvia: $(cat "$tmp/senzacasa.err")"
    [[ -d $runtime/Dazavuzi ]] || errore "senza cartella personale manca la cartella privata in $runtime"
    fuori=$(scritture_fuori "$tmp/senzacasa.log" "$runtime")
    [[ -z $fuori ]] || errore "senza cartella personale il programma scrive fuori: $fuori"
  fi
fi

if ((errori)); then
  echo "$errori errori" >&2
  exit 1
fi
echo "pacchetto verificato"
