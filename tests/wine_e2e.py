#!/usr/bin/env python3
"""End-to-end tests of the Windows build, megorzes.exe, run under Wine.

Checks exact bytes: the output file (CR LF line ends, the verdict last with no
line end), the console (each message, then the pause prompt exactly once),
the exit statuses, that an existing output file is replaced whole and stays
as it was when a write fails part way, and that the output file is complete
and closed while the program still waits in the pause.

    wine_e2e.py EXE WORKDIR [--zip PACKAGE.zip [--linux-exe megorzes]]
                [--elemez megorzes-elemez.exe [--linux-elemez megorzes-elemez]]

With --elemez, the report program is checked too: the worked example in both
languages (the Linux build's report with CR LF line ends, when given), UTF-8
bytes of o and u with double acute on the console (from a Windows-1250
input), the JSON parsed back, standard input, an error message on standard
error, and no pause.

WORKDIR holds the Wine prefix (initialised on the first run, which is slow)
and the files of the test runs. Exit status 0 when every check passed, or
when Wine cannot start (a line beginning with "SKIP" says why); 1 otherwise.
"""

import argparse
import json
import os
import resource
import select
import shutil
import signal
import subprocess
import sys
import time
import zipfile

POZITIV = bytes.fromhex("66 FC 67 67 F5 73 E9 67 F6 72 7A F5")
NEGATIV = bytes.fromhex("6E 65 6D 20 66 FC 67 67 F5 73 E9 67 F5 72 7A F5")

# Standard output is in text mode on Windows: the line feed that ends each
# message reaches the console (or a pipe, or a file) as CR LF.
PARAMETER_HIBA = b"Nem megfelelo a parameterek szama!!\r\n"
INPUT_HIBA = b"Nem tudtam megnyitni az input fajlt!\r\n"
OUTPUT_HIBA = b"Nem tudtam megnyitni az output fajlt!\r\n"
IRAS_HIBA = b"Nem tudtam irni az output fajlba!\r\n"

PELDA_BE = b"A,B\nC,B\n\nA->B\nB->C\n"
PELDA_ELEJE = b"A,B\r\nB,C\r\n\r\nA->B\r\nB->C\r\n\r\n"
PELDA_KI = PELDA_ELEJE + POZITIV

FUTAS_KORLAT = 60  # seconds for one run of the program under Wine
INDITAS_KORLAT = 300  # seconds for initialising the Wine prefix


class Wine:
    """Runs Windows programs in a private, quiet Wine prefix."""

    def __init__(self, munka):
        self.loader = os.environ.get("MEGORZES_WINE") or shutil.which("wine64") or "/usr/lib/wine/wine64"
        self.szerver = shutil.which("wineserver") or "/usr/lib/wine/wineserver"
        self.prefix = os.path.join(munka, "wineprefix")
        self.eletben_tarto = None
        self.env = dict(os.environ)
        for nev in ("DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(nev, None)
        self.env.setdefault("HOME", munka)
        self.env.update(
            WINEDEBUG="-all",
            WINEPREFIX=self.prefix,
            # No Mono or Gecko install prompt while the prefix is made.
            WINEDLLOVERRIDES="mscoree,mshtml=",
        )

    def elindit(self):
        """Makes the prefix when it is missing and starts a Windows process
        that lives for the whole test session, so the wineserver and Wine's
        own services start once, outside any test run (each run then costs a
        fraction of a second, and no service holds a run's console pipes).
        Returns None, or why Wine cannot start."""
        if not os.path.exists(self.loader):
            return "no Wine loader at " + self.loader
        try:
            if not os.path.exists(os.path.join(self.prefix, "system.reg")):
                print("initialising the Wine prefix (once) ...", flush=True)
                r = subprocess.run([self.loader, "wineboot", "--init"], env=self.env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, timeout=INDITAS_KORLAT)
                if r.returncode != 0:
                    return "wineboot failed: " + r.stdout.decode(errors="replace")[-500:]
            # Waits in PAUSE until its standard input is closed.
            self.eletben_tarto = subprocess.Popen(
                [self.loader, "cmd", "/c", "PAUSE"], env=self.env, stdin=subprocess.PIPE,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            # A run whose console is not a pipe, to have the wineserver and the
            # services started before any test run: a service started by a
            # test run would inherit its pipes and keep them open.
            r = subprocess.run([self.loader, "cmd", "/c", "exit", "0"], env=self.env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, timeout=INDITAS_KORLAT)
            if r.returncode != 0:
                return "cmd /c exit 0 gave status %d" % r.returncode
        except (OSError, subprocess.TimeoutExpired) as e:
            return "Wine did not start: %s" % e
        return None

    def leallit(self):
        """Ends the session's process and waits (bounded) until the
        wineserver has quit on its own."""
        if self.eletben_tarto is not None:
            self.eletben_tarto.stdin.close()
            try:
                self.eletben_tarto.wait(timeout=30)
            except subprocess.TimeoutExpired:
                megol(self.eletben_tarto)
        try:
            subprocess.run([self.szerver, "-w"], env=self.env, timeout=60, stdin=subprocess.DEVNULL)
        except (OSError, subprocess.TimeoutExpired):
            print("note: the wineserver did not quit within 60 s")

    def indit(self, program, args, cwd, stdin, stdout=subprocess.PIPE, fajlmeret=None):
        # A session of its own, so one signal to the group also reaches the
        # cmd.exe that runs PAUSE. With fajlmeret, no file may grow beyond
        # that many bytes, and a write beyond fails (Python ignores SIGXFSZ,
        # and the run keeps that): a full disk for the Windows program. The
        # wineserver, started before, is not limited.
        korlat = None
        if fajlmeret is not None:
            def korlat():
                resource.setrlimit(resource.RLIMIT_FSIZE, (fajlmeret, fajlmeret))
        return subprocess.Popen([self.loader, program, *args], cwd=cwd, env=self.env, stdin=stdin,
                                stdout=stdout, stderr=subprocess.PIPE, start_new_session=True,
                                preexec_fn=korlat, restore_signals=fajlmeret is None)

    def futtat(self, program, args, cwd, bemenet=b"\r\n", stdout=subprocess.PIPE, fajlmeret=None):
        """One run that gets the key press at once; (status, stdout, stderr)."""
        p = self.indit(program, args, cwd, subprocess.PIPE, stdout, fajlmeret)
        try:
            ki, hiba = p.communicate(bemenet, timeout=FUTAS_KORLAT)
        except subprocess.TimeoutExpired:
            raise Hiba(elakadt(p, "%s %s" % (os.path.basename(program), " ".join(args))))
        return p.returncode, ki, hiba


class Hiba(Exception):
    pass


def megol(p):
    """Kills the run's process group and lets go of its pipes (never waits
    for their end: another process may hold them)."""
    try:
        os.killpg(p.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    try:
        p.wait(timeout=30)
    except subprocess.TimeoutExpired:
        pass
    for cso in (p.stdin, p.stdout, p.stderr):
        if cso is not None:
            try:
                cso.close()
            except OSError:
                pass


def elakadt(p, mi):
    """Ends a run that overran its time; says what went wrong."""
    veget_ert = p.poll() is not None
    megol(p)
    if veget_ert:
        return "%s ended, but its console pipe stayed open for %d s" % (mi, FUTAS_KORLAT)
    return "%s did not end within %d s" % (mi, FUTAS_KORLAT)


def olvas_amig(p, vart, korlat=FUTAS_KORLAT):
    """Reads p's stdout until exactly the bytes vart have arrived."""
    kapott = b""
    hatarido = time.monotonic() + korlat
    fd = p.stdout.fileno()
    while len(kapott) < len(vart) and vart.startswith(kapott):
        marad = hatarido - time.monotonic()
        if marad <= 0:
            break
        kesz, _, _ = select.select([fd], [], [], marad)
        if not kesz:
            continue
        darab = os.read(fd, 4096)
        if not darab:
            break
        kapott += darab
    if kapott != vart:
        raise Hiba("console: expected %r, got %r" % (vart, kapott))


def nyitott_fajlok(pid):
    """The paths a Linux process holds open; None when /proc cannot tell."""
    mappa = "/proc/%d/fd" % pid
    try:
        fdk = os.listdir(mappa)
    except OSError:
        return None
    utak = set()
    for fd in fdk:
        try:
            utak.add(os.readlink(os.path.join(mappa, fd)))
        except OSError:
            pass
    return utak


def beolvas(ut):
    with open(ut, "rb") as f:
        return f.read()


def kiir(ut, tartalom):
    with open(ut, "wb") as f:
        f.write(tartalom)


def egyezik(mit, vart, kapott):
    if vart != kapott:
        raise Hiba("%s: expected %r, got %r" % (mit, vart, kapott))


ELEMZES_PELDA = b"A,B\r\nA,C\r\n\r\nA->B\r\nB->C\r\n"


class ElemezTesztek:
    """megorzes-elemez.exe: the report on standard output, UTF-8, no pause."""

    def __init__(self, t, exe, linux_exe):
        self.t = t
        self.exe = exe
        self.linux_exe = linux_exe

    def futas(self, args, cwd, bemenet=b""):
        # No key press is offered: a pause would wait for it, or print its
        # prompt when standard input ends.
        return self.t.wine.futtat(self.exe, args, cwd, bemenet)

    def pelda(self, nyelv):
        d = self.t.mappa("elemez_" + nyelv)
        kiir(os.path.join(d, "be.txt"), ELEMZES_PELDA)
        kod, ki, hiba = self.futas(["--lang", nyelv, "be.txt"], d)
        egyezik("exit status", (0, b""), (kod, hiba))
        if self.t.prompt.strip() and self.t.prompt.strip() in ki:
            raise Hiba("megorzes-elemez paused")
        if self.linux_exe:
            r = subprocess.run([self.linux_exe, "--lang", nyelv, "-"], input=ELEMZES_PELDA,
                               capture_output=True, timeout=FUTAS_KORLAT)
            egyezik("Linux report", 0, r.returncode)
            # Standard output is in text mode on Windows: LF leaves as CR LF.
            egyezik("report", r.stdout.replace(b"\n", b"\r\n"), ki)
        szo = "függőségőrző" if nyelv == "hu" else "not preserving"
        if szo.encode("utf-8") not in ki:
            raise Hiba("the report lacks %r in UTF-8: %r" % (szo, ki[:300]))

    def kodolas(self):
        d = self.t.mappa("elemez_kodolas")
        # o and u with double acute as names, in Windows-1250.
        kiir(os.path.join(d, "be.txt"), b"\xf5,\xfb\r\n\r\n\xf5->\xfb\r\n")
        kod, ki, hiba = self.futas(["be.txt"], d)
        egyezik("exit status", (0, b""), (kod, hiba))
        for betu in ("ő", "ű", "Windows-1250"):
            if betu.encode("utf-8") not in ki:
                raise Hiba("%r missing from the console output %r" % (betu, ki[:300]))

    def json_stdin(self):
        d = self.t.mappa("elemez_json")
        kod, ki, hiba = self.futas(["--json", "-"], d, ELEMZES_PELDA)
        egyezik("exit status", (0, b""), (kod, hiba))
        j = json.loads(ki.decode("utf-8"))
        egyezik("preserving, lossless", (False, True), (j["preserving"], j["lossless"]))
        egyezik("lost dependency", {"left": ["B"], "right": ["C"], "preserved": False,
                                    "closure": ["B"], "missing": ["C"]}, j["dependencies"][1])
        # "-o -" is standard output too, not a file named "-".
        kod, ki_o, hiba = self.futas(["--json", "-o", "-", "-"], d, ELEMZES_PELDA)
        egyezik("-o -: exit status, report", (0, b"", ki), (kod, hiba, ki_o))
        egyezik("the folder after -o -", [], os.listdir(d))

    def hiba(self):
        d = self.t.mappa("elemez_hiba")
        kod, ki, hiba = self.futas(["nincs.txt"], d)
        egyezik("exit status, console", (1, b""), (kod, ki))
        egyezik("standard error", INPUT_HIBA, hiba)


class Tesztek:
    def __init__(self, wine, exe, munka, prompt):
        self.wine = wine
        self.exe = exe
        self.munka = munka
        self.prompt = prompt
        self.hibak = 0
        self.szam = 0

    def mappa(self, nev):
        ut = os.path.join(self.munka, "esetek", nev)
        shutil.rmtree(ut, ignore_errors=True)
        os.makedirs(ut)
        return ut

    def eset(self, nev, fuggveny, *args):
        self.szam += 1
        try:
            fuggveny(*args)
        except (Hiba, OSError) as e:
            self.hibak += 1
            print("FAIL  %s: %s" % (nev, e), flush=True)
        else:
            print("ok    %s" % nev, flush=True)

    def futas(self, args, cwd, vart_kod, vart_konzol, bemenet=b"\r\n", program=None, fajlmeret=None):
        kod, ki, hiba = self.wine.futtat(program or self.exe, args, cwd, bemenet, fajlmeret=fajlmeret)
        egyezik("console", vart_konzol, ki)
        egyezik("standard error", b"", hiba)
        egyezik("exit status", vart_kod, kod)

    # The output file for an input; the console holds the pause prompt only.
    def kimenet(self, nev, bemenet, vart):
        d = self.mappa(nev)
        kiir(os.path.join(d, "be.txt"), bemenet)
        self.futas(["be.txt", "ki.txt"], d, 0, self.prompt)
        kapott = beolvas(os.path.join(d, "ki.txt"))
        egyezik("output file", vart, kapott)
        return kapott

    def pelda(self):
        kapott = self.kimenet("pelda", PELDA_BE, PELDA_KI)
        eleje = kapott[: -len(POZITIV)]
        egyezik("bytes before the verdict", 26, len(eleje))
        egyezik("line ends", eleje.count(b"\n"), eleje.count(b"\r\n"))
        print("      %d bytes: %d before the verdict, %d of verdict" % (len(kapott), len(eleje), len(POZITIV)))
        for i in range(0, len(kapott), 16):
            print("      %04x  %s" % (i, kapott[i : i + 16].hex(" ")))

    def azonos_fajl(self):
        d = self.mappa("azonos")
        kiir(os.path.join(d, "f.txt"), PELDA_BE.replace(b"\n", b"\r\n"))
        self.futas(["f.txt", "f.txt"], d, 0, self.prompt)
        egyezik("the file read and then written", PELDA_KI, beolvas(os.path.join(d, "f.txt")))

    # An existing output file is replaced whole (the old one was longer), and
    # nothing else is left in the folder.
    def csere(self):
        d = self.mappa("csere")
        kiir(os.path.join(d, "be.txt"), PELDA_BE)
        kiir(os.path.join(d, "ki.txt"), b"regi tartalom\r\n" * 20)
        self.futas(["be.txt", "ki.txt"], d, 0, self.prompt)
        egyezik("output file", PELDA_KI, beolvas(os.path.join(d, "ki.txt")))
        egyezik("the folder", ["be.txt", "ki.txt"], sorted(os.listdir(d)))

    # A write that fails part way (the file size limit stands for a full
    # disk): the message, and the old output file and the folder as they were.
    def teli_lemez(self):
        d = self.mappa("teli_lemez")
        kiir(os.path.join(d, "be.txt"), b"A\r\n\r\n" + b"".join(b"A->A%d\r\n" % i for i in range(20000)))
        kiir(os.path.join(d, "ki.txt"), b"regi\r\n")
        for ki in ("ki.txt", "uj.txt"):
            self.futas(["be.txt", ki], d, 1, IRAS_HIBA + self.prompt, fajlmeret=8192)
        egyezik("old output file", b"regi\r\n", beolvas(os.path.join(d, "ki.txt")))
        egyezik("the folder", ["be.txt", "ki.txt"], sorted(os.listdir(d)))

    # A failure: its message, then the pause prompt; exit status 1; the
    # files named stay as they were.
    def hibauzenet(self, nev, args, uzenet):
        d = self.mappa(nev)
        kiir(os.path.join(d, "be.txt"), PELDA_BE)
        kiir(os.path.join(d, "regi.txt"), b"regi\r\n")
        os.mkdir(os.path.join(d, "mappa"))
        elotte = {n: beolvas(os.path.join(d, n)) for n in ("be.txt", "regi.txt")}
        self.futas(args, d, 1, uzenet + self.prompt)
        utana = {n: beolvas(os.path.join(d, n)) for n in os.listdir(d) if n != "mappa"}
        egyezik("files after the run", elotte, utana)
        egyezik("the directory", [], os.listdir(os.path.join(d, "mappa")))

    def iras_hiba(self):
        d = self.mappa("iras_hiba")
        kiir(os.path.join(d, "be.txt"), PELDA_BE)
        # Wine maps the Unix root to Z:, so the device that is always full
        # is reachable by its Windows path.
        self.futas(["be.txt", "Z:\\dev\\full"], d, 1, IRAS_HIBA + self.prompt)

    def konzol_fajlba(self):
        # Standard output a regular file instead of a pipe: same bytes, same order.
        d = self.mappa("konzol_fajlba")
        with open(os.path.join(d, "konzol.txt"), "wb") as konzol:
            kod, _, hiba = self.wine.futtat(self.exe, ["egy"], d, stdout=konzol)
        egyezik("console file", PARAMETER_HIBA + self.prompt, beolvas(os.path.join(d, "konzol.txt")))
        egyezik("standard error", b"", hiba)
        egyezik("exit status", 1, kod)

    # The pause waits for a key: the prompt is out, the program still runs,
    # and the output file is already complete and closed. Then either a key
    # ends the run with its own exit status, or the run is killed.
    def szunet(self, nev, args, vart_konzol, vart_kod, megolni):
        d = self.mappa(nev)
        kiir(os.path.join(d, "be.txt"), PELDA_BE)
        ki = os.path.join(d, "ki.txt")
        p = self.wine.indit(self.exe, args, d, subprocess.PIPE)
        try:
            olvas_amig(p, vart_konzol)
            time.sleep(0.5)
            if p.poll() is not None:
                raise Hiba("the run ended (status %s) without waiting for a key" % p.returncode)
            if "ki.txt" in args:
                egyezik("output file during the pause", PELDA_KI, beolvas(ki))
                nyitott = nyitott_fajlok(p.pid)
                if nyitott is not None and os.path.realpath(ki) in nyitott:
                    raise Hiba("the output file is still open during the pause")
            if megolni:
                megol(p)
            else:
                maradek, hiba = p.communicate(b"\r\n", timeout=FUTAS_KORLAT)
                egyezik("console after the key press", b"", maradek)
                egyezik("standard error", b"", hiba)
                egyezik("exit status", vart_kod, p.returncode)
        except subprocess.TimeoutExpired:
            raise Hiba(elakadt(p, "the run, after the key press,"))
        except Hiba:
            megol(p)
            raise
        if "ki.txt" in args:
            egyezik("output file after the run", PELDA_KI, beolvas(ki))

    # The .zip as a user gets it: the packaged examples have CR LF line ends
    # and the packaged .exe runs with nothing beside it.
    def csomag(self, zip_ut):
        d = self.mappa("csomag")
        with zipfile.ZipFile(zip_ut) as z:
            z.extractall(d)
        gyokerek = os.listdir(d)
        if len(gyokerek) != 1:
            raise Hiba("expected one top folder in the .zip, found %r" % gyokerek)
        gyoker = os.path.join(d, gyokerek[0])
        pelda = beolvas(os.path.join(gyoker, "examples", "pelda.txt"))
        egyezik("the packaged example", PELDA_BE.replace(b"\n", b"\r\n"), pelda)
        dllek = [n for n in os.listdir(gyoker) if n.lower().endswith(".dll")]
        egyezik("DLLs in the package", [], dllek)
        self.futas(["examples\\pelda.txt", "ki.txt"], gyoker, 0, self.prompt,
                   program=os.path.join(gyoker, "megorzes.exe"))
        egyezik("output file", PELDA_KI, beolvas(os.path.join(gyoker, "ki.txt")))
        # Every packaged example: the same output as the Linux build's, but
        # with CR LF line ends.
        if self.linux_exe:
            for nev in sorted(os.listdir(os.path.join(gyoker, "examples"))):
                be = os.path.join(gyoker, "examples", nev)
                linux_ki = os.path.join(d, nev + ".linux")
                r = subprocess.run([self.linux_exe, be, linux_ki], stdin=subprocess.DEVNULL,
                                   capture_output=True, timeout=FUTAS_KORLAT)
                egyezik("Linux run on " + nev, (0, b""), (r.returncode, r.stdout))
                self.futas(["examples\\" + nev, "ki.txt"], gyoker, 0, self.prompt,
                           program=os.path.join(gyoker, "megorzes.exe"))
                egyezik("output for " + nev, beolvas(linux_ki).replace(b"\n", b"\r\n"),
                        beolvas(os.path.join(gyoker, "ki.txt")))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("exe")
    ap.add_argument("munka")
    ap.add_argument("--zip", help="also test this Windows package")
    ap.add_argument("--linux-exe", help="the Linux build, to compare the package's examples with")
    ap.add_argument("--elemez", help="also test the report program, megorzes-elemez.exe")
    ap.add_argument("--linux-elemez", help="the Linux build of the report program, to compare with")
    a = ap.parse_args()
    exe = os.path.abspath(a.exe)
    munka = os.path.abspath(a.munka)
    os.makedirs(munka, exist_ok=True)

    wine = Wine(munka)
    try:
        return tesztel(wine, exe, munka, a.zip, a.linux_exe and os.path.abspath(a.linux_exe),
                       a.elemez and os.path.abspath(a.elemez),
                       a.linux_elemez and os.path.abspath(a.linux_elemez))
    finally:
        wine.leallit()


def tesztel(wine, exe, munka, zip_ut, linux_exe, elemez=None, linux_elemez=None):
    miert = wine.elindit()
    prompt = b""
    if miert is None:
        # The interpreter's own prompt, to compare the program's console with.
        try:
            kod, prompt, _ = wine.futtat("cmd", ["/c", "PAUSE"], munka)
        except Hiba as e:
            kod = str(e)
        if kod != 0 or not prompt:
            miert = "cmd /c PAUSE under Wine gave status %s and printed %r" % (kod, prompt)
    if miert is not None:
        print("SKIP: the Windows tests did not run: Wine cannot start (%s)" % miert.strip())
        return 0
    print("Wine: %s, prefix %s; the pause prints %r" % (wine.loader, wine.prefix, prompt), flush=True)

    t = Tesztek(wine, exe, munka, prompt)
    t.linux_exe = linux_exe
    crlf = PELDA_BE.replace(b"\n", b"\r\n")
    kimenetek = [
        ("worked example, CR LF input", crlf, PELDA_KI),
        ("CR-only separator line, last line ends in CR without LF",
         b"A,B\r\nC,B\r\n\r\nA->B\r\nB->C\r", PELDA_KI),
        ("lines after the dependency section are not read", crlf + b"\r\nX->Y\r\n", PELDA_KI),
        ("negative verdict", b"A,C\r\nB,C\r\n\r\nA->B\r\n", b"A,C\r\nB,C\r\n\r\nA->B\r\n\r\n" + NEGATIV),
        ("empty input", b"", b"\r\n\r\n" + POZITIV),
        # Ctrl-Z would end a text-mode read on Windows; bytes above 0x7F sort
        # after ASCII.
        ("0x1A and 0xE9 inside names", b"\xe9,A\x1aB\n\n", b"A\x1aB,\xe9\r\n\r\n\r\n" + POZITIV),
    ]
    t.eset("worked example, LF input", t.pelda)
    for i, (nev, bemenet, vart) in enumerate(kimenetek):
        t.eset(nev, t.kimenet, "kimenet%d" % i, bemenet, vart)
    t.eset("input and output name the same file", t.azonos_fajl)
    t.eset("an existing output file is replaced whole", t.csere)
    t.eset("a write that fails part way keeps the old output file", t.teli_lemez)

    hibak = [
        ("no argument", [], PARAMETER_HIBA),
        ("one argument", ["be.txt"], PARAMETER_HIBA),
        ("three arguments", ["be.txt", "uj.txt", "harmadik"], PARAMETER_HIBA),
        ("input missing, output exists", ["nincs.txt", "regi.txt"], INPUT_HIBA),
        ("input is a directory", ["mappa", "uj.txt"], INPUT_HIBA),
        ("output folder missing", ["be.txt", "nincs\\uj.txt"], OUTPUT_HIBA),
        ("output is a directory", ["be.txt", "mappa"], OUTPUT_HIBA),
        ("both fail: the input message", ["nincs.txt", "nincs\\uj.txt"], INPUT_HIBA),
    ]
    for i, (nev, args, uzenet) in enumerate(hibak):
        t.eset(nev, t.hibauzenet, "hiba%d" % i, args, uzenet)
    if os.path.exists("/dev/full"):
        t.eset("write fails (Z:\\dev\\full)", t.iras_hiba)
    t.eset("console to a regular file", t.konzol_fajlba)

    t.eset("pause waits; a key ends the run, status 0", t.szunet, "szunet_siker",
           ["be.txt", "ki.txt"], t.prompt, 0, False)
    t.eset("pause waits; a key ends the run, status 1", t.szunet, "szunet_hiba",
           ["be.txt"], PARAMETER_HIBA + t.prompt, 1, False)
    t.eset("killed in the pause: output already complete", t.szunet, "szunet_megolve",
           ["be.txt", "ki.txt"], t.prompt, None, True)
    if zip_ut:
        t.eset("the .zip package runs its example", t.csomag, os.path.abspath(zip_ut))
    if elemez:
        e = ElemezTesztek(t, elemez, linux_elemez)
        t.eset("megorzes-elemez: worked example in Hungarian", e.pelda, "hu")
        t.eset("megorzes-elemez: worked example in English", e.pelda, "en")
        t.eset("megorzes-elemez: Windows-1250 names as UTF-8 on the console", e.kodolas)
        t.eset("megorzes-elemez: --json from standard input, -o - to standard output", e.json_stdin)
        t.eset("megorzes-elemez: missing input", e.hiba)
    print("%d of %d Windows checks passed" % (t.szam - t.hibak, t.szam))
    return 1 if t.hibak else 0


if __name__ == "__main__":
    sys.exit(main())
