#!/usr/bin/env python3
"""The browser page end to end, in headless Chromium: the title, the game, a summoned cat
that survives a reload, Japanese with every glyph, the back key, and real screenshots at a
phone's and a desktop's size.

    page_test.py PAGE_FOLDER [--screenshots DIR] [--measure [--out docs/performance.md]]

PAGE_FOLDER is build/web. --screenshots keeps the phone and desktop pictures in DIR;
--measure instead plays a full fight and prints the page's budgets (no pass or fail), and
with --out writes them as the browser section of that performance page.
Exits 77 when no Chromium can be found, so ctest and scripts/test can tell a skip.
"""

import argparse
import functools
import http.server
import json
import os
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, CdpError, find_chromium  # noqa: E402
from png_check import check_png  # noqa: E402

PHONE = (390, 844, 3, True)       # CSS pixels, pixel ratio, touch
PHONE_1X = (390, 844, 1, True)
DESKTOP = (1280, 800, 1, False)

PAGE = "WhiskerwallPage"


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)
    print("ok   " + what)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    """The game's page in a browser tab, driven through its touches and keys."""

    def __init__(self, browser, url, size):
        self.browser = browser
        self.url = url
        self.resize(size)

    def resize(self, size):
        self.width, self.height, self.ratio, self.touch = size
        self.browser.viewport(self.width, self.height, self.ratio, self.touch)

    def state(self):
        return self.browser.evaluate(PAGE + ".state()")

    def wait_state(self, test, what, timeout=30.0):
        deadline = time.monotonic() + timeout
        while True:
            state = self.state() or {}
            if test(state):
                return state
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for " + what)
            time.sleep(0.05)

    def open(self):
        """Loads the page and waits for a whole title frame."""
        self.browser.wait_for("typeof " + PAGE + " !== 'undefined' && " + PAGE +
                              ".firstCompleteFrameMs >= 0", "the first frame of the title")
        return self.wait_state(lambda s: s.get("scene") == "Title", "the title")

    def node(self, name, timeout=10.0):
        return self.browser.wait_for(PAGE + ".node(" + json.dumps(name) + ")",
                                     "node " + name, timeout)

    def tap(self, name):
        at = self.node(name)
        self.browser.tap(at["x"], at["y"], self.touch)

    def tap_centre(self):
        self.browser.tap(self.width / 2, self.height / 2, self.touch)

    def drag(self, start, end):
        a, b = self.node(start), self.node(end)
        self.browser.drag(a["x"], a["y"], b["x"], b["y"], self.touch)

    def frames(self, count):
        first = self.state()["frames"]
        self.wait_state(lambda s: s["frames"] >= first + count, str(count) + " frames")

    def screenshot(self, path):
        with open(path, "wb") as out:
            out.write(self.browser.screenshot())
        width, height, colours = check_png(path)
        return width, height, colours


def jump_to_stage(page, stage):
    """Types the stage into the debug row's field and taps GO."""
    page.tap("stageInput")
    page.frames(2)
    page.browser.type_text(str(stage))
    page.frames(2)
    page.tap("stageMoveBtn")
    page.wait_state(lambda s: s["record"]["stage"] == stage, "stage %d" % stage)


def close_panels(page):
    """Closes whatever panel pops up (a gift, a new card, a hint) through its own button, or
    the back key, until none is open."""
    for _ in range(8):
        panels = page.state().get("panels")
        if not panels:
            return
        for button in ("okBtn", "xBtn", "endBtn", "getBtn"):
            # Tapped where it was seen: a panel that closes on its own meanwhile takes the tap
            # as a touch on whatever is under it, and the next round looks again.
            at = page.browser.evaluate(PAGE + ".node(%s)" % json.dumps(panels[-1] + "/" + button))
            if at:
                page.browser.tap(at["x"], at["y"], page.touch)
                break
        else:
            page.browser.key("Escape", "Escape", 27)
        page.frames(40)


def cats_on_board(record):
    return [(s["slotID"], s["catID"], s["catGrade"]) for s in record["slotDatas"] if s["isCat"]]


# A glyph the fonts do not have draws as the same empty box (or nothing) as a code point that
# no font has; every drawn character is compared with that box in the label's own font.
MISSING_GLYPHS = r"""
(() => {
  const canvas = document.createElement("canvas");
  canvas.width = 96; canvas.height = 96;
  const g = canvas.getContext("2d", { willReadFrequently: true });
  const pixels = (ch, font) => {
    g.clearRect(0, 0, 96, 96);
    g.font = font.replace(/\d+px/, "64px");
    g.fillStyle = "#000";
    g.textBaseline = "top";
    g.fillText(ch, 8, 8);
    return g.getImageData(0, 0, 96, 96).data;
  };
  const same = (a, b) => { for (let i = 3; i < a.length; i += 4) if (a[i] !== b[i]) return false; return true; };
  const missing = new Set(), fonts = new Set();
  let characters = 0;
  const texts = PROBE === null ? WhiskerwallPage.drawnTexts() : [{ text: PROBE, font: FONT }];
  for (const entry of texts) {
    fonts.add(entry.font);
    const box = pixels("\u{10FFFD}", entry.font);
    for (const ch of entry.text) {
      if (!ch.trim()) continue;
      ++characters;
      if (same(pixels(ch, entry.font), box)) missing.add(ch);
    }
  }
  return { missing: Array.from(missing), fonts: Array.from(fonts), characters,
           texts: texts.map((t) => t.text) };
})()
"""


def missing_glyphs(browser, probe=None, font=None):
    script = MISSING_GLYPHS.replace("PROBE", json.dumps(probe)).replace("FONT", json.dumps(font))
    return browser.evaluate(script)


def in_indexeddb(browser, path):
    """Whether the data folder's copy in IndexedDB holds the file."""
    return browser.evaluate("""new Promise((done) => {
        const open = indexedDB.open("/data");
        open.onerror = () => done(false);
        open.onsuccess = () => {
          const db = open.result;
          if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); done(false); return; }
          const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get(%s);
          get.onsuccess = () => { db.close(); done(!!get.result && get.result.contents.length > 0); };
          get.onerror = () => { db.close(); done(false); };
        };
      })""" % json.dumps(path))


def play(page, shots):
    browser = page.browser
    browser.navigate(page.url)
    title = page.open()
    expect(title["assetProblems"] == [], "the page finds every picture and sound it uses")
    w, h, colours = page.screenshot(os.path.join(shots, "web-title-phone.png"))
    expect((w, h) == (PHONE[0] * PHONE[2], PHONE[1] * PHONE[2]) and colours > 200,
           "the phone's title screenshot is a real picture (%dx%d, %d colours)" % (w, h, colours))

    expect(browser.evaluate(PAGE + ".sound.context") is None, "the page is silent before a touch")
    page.tap_centre()
    page.wait_state(lambda s: s["scene"] == "Game" and "record" in s, "the game after a tap")
    expect(True, "a tap on the title opens the game")
    browser.wait_for(PAGE + ".sound.running() && !!" + PAGE + ".sound.musicSource",
                     "the music after the first touch", 10)
    expect(True, "the first touch starts Web Audio and the music")

    # Past the first stages, which start afresh at every launch, through the debug row.
    jump_to_stage(page, 5)
    expect(True, "typing 5 and GO moves the game to stage 5")

    before = cats_on_board(page.state()["record"])
    page.tap("makeBtn")
    state = page.wait_state(lambda s: len(cats_on_board(s["record"])) > len(before), "a cat")
    cats = cats_on_board(state["record"])
    expect(len(cats) == len(before) + 1, "a tap on the summon button puts a cat on the board")
    deadline = time.monotonic() + 10
    while not in_indexeddb(browser, "/data/myinfo.txt"):
        if time.monotonic() > deadline:
            raise Failure("the save never reached IndexedDB")
        time.sleep(0.1)
    expect(True, "the save reached IndexedDB")
    page.frames(10)  # the last write is done before the reload

    browser.reload()
    page.open()
    page.tap_centre()
    state = page.wait_state(lambda s: s["scene"] == "Game" and "record" in s, "the game again")
    expect(state["record"]["stage"] == 5 and cats_on_board(state["record"]) == cats,
           "after a reload the game goes on at stage 5 with the cat on its slot")

    page.tap("settingBtn")
    page.frames(30)  # the panel springs open
    page.tap("SettingPanel/dropdown")
    page.frames(5)
    page.tap("SettingPanel/option2")
    page.wait_state(lambda s: s["language"] == "Japanese", "Japanese")
    page.frames(30)
    glyphs = missing_glyphs(browser)
    japanese = [ch for t in glyphs["texts"] for ch in t if "\u3040" <= ch <= "\u9fff"]
    expect(len(japanese) >= 8 and "効果音" in glyphs["texts"],
           "the settings panel is drawn in Japanese (%s)" % glyphs["texts"])
    expect(any("CJK JP" in f for f in glyphs["fonts"]), "Japanese is set in the Japanese face")
    expect(glyphs["missing"] == [], "no Japanese glyph is missing (%d characters, missing %s)"
           % (glyphs["characters"], glyphs["missing"]))
    probe = missing_glyphs(browser, "\ue000", glyphs["fonts"][0])
    expect(probe["missing"] == ["\ue000"], "the glyph check sees a character no font has")
    w, h, colours = page.screenshot(os.path.join(shots, "web-japanese-phone.png"))
    expect(colours > 200, "the Japanese screenshot is a real picture (%d colours)" % colours)

    page.tap("SettingPanel/xBtn")
    page.wait_state(lambda s: browser.evaluate(PAGE + ".node('SettingPanel/xBtn')") is None,
                    "the settings panel to close")

    # A desktop window: the portrait canvas centred, the mouse, Escape as the back key.
    page.resize(DESKTOP)
    page.frames(10)
    browser.key("Escape", "Escape", 27)
    page.node("GameClosePanel/noBtn")
    expect(True, "Escape opens the quit panel")
    page.frames(30)  # the panel springs open; a click during it may land beside the button
    page.tap("GameClosePanel/noBtn")
    page.wait_state(lambda s: browser.evaluate(PAGE + ".node('GameClosePanel/noBtn')") is None,
                    "the quit panel to close")
    expect(True, "a mouse click on No closes it")

    # The game as a player sees it, without the debug row: a phone, then a desktop.
    browser.navigate(page.url.split("?")[0])
    for size, name in ((PHONE, "web-phone.png"), (DESKTOP, "web-desktop.png")):
        page.resize(size)
        page.open()
        page.tap_centre()
        page.wait_state(lambda s: s["scene"] == "Game", "the game")
        page.frames(90)
        w, h, colours = page.screenshot(os.path.join(shots, name))
        expect((w, h) == (size[0] * size[2], size[1] * size[2]) and colours > 200,
               "%s is a real picture (%dx%d, %d colours)" % (name, w, h, colours))
        browser.reload()


def ten_seconds_of_fight(page):
    """The page's frame figures over ten seconds of fight, and the enemies alive meanwhile."""
    # The fight against waves of ten sent by the debug row (on top of the
    # stage's own) whenever fewer than ten are left, with the enemies counted every half
    # second. A panel that opens (a stage clear's news) pauses the fight, so the ten seconds
    # start again after it.
    for _ in range(6):
        close_panels(page)
        for _ in range(3):
            page.tap("debugWaveBtn")
            page.frames(20)
        try:
            page.wait_state(lambda s: s["enemiesAlive"] >= 3, "the waves", 10)
        except Failure:
            continue  # between stages the waves wait; send them again
        page.browser.evaluate(PAGE + ".resetStats()")
        enemies, paused = [], []
        for _ in range(20):
            state = page.state()
            enemies.append(state["enemiesAlive"])
            paused += state["panels"]
            if state["enemiesAlive"] < 10:
                page.tap("debugWaveBtn")  # more come before the cats clear the field
            time.sleep(0.5)
        fight = page.browser.evaluate(PAGE + ".stats()")
        if not paused:
            return fight, enemies
        print("the fight was paused by " + ", ".join(sorted(set(paused))), file=sys.stderr)
    raise Failure("panels kept pausing the fight")


def measure(page, shots):
    """The budgets: load to the first whole title frame, and a full fight's frames."""
    browser = page.browser
    page.resize(PHONE)
    browser.navigate(page.url)
    page.open()
    first = browser.evaluate(PAGE + ".stats()")
    loaded = browser.evaluate("""(() => {
        const all = performance.getEntriesByType("resource");
        const bytes = {};
        for (const e of all) bytes[e.name.split("/").pop()] = e.encodedBodySize || e.transferSize;
        const nav = performance.getEntriesByType("navigation")[0];
        bytes["index.html"] = nav ? nav.encodedBodySize : 0;
        return bytes; })()""")
    page.tap_centre()
    page.wait_state(lambda s: s["scene"] == "Game" and "record" in s, "the game")
    # Stage 6 after a restart, where the first stage's tutorial no longer holds the board.
    jump_to_stage(page, 6)
    page.tap("makeBtn")  # a placed cat saves the record
    page.frames(30)
    browser.reload()
    page.open()
    page.tap_centre()
    page.wait_state(lambda s: s["scene"] == "Game" and "record" in s, "the game again")
    # A full board: cash, every field slot of the map opened, cats summoned and sent out.
    # A panel that pops up on the way (a gift, a new card) is closed first each time.
    while page.state()["record"]["cash"] < 3000:
        close_panels(page)
        page.tap("energyBtn")
        page.frames(60)  # the cash lands when its floating text arrives
    for _ in range(12):
        close_panels(page)
        page.tap("fieldBtn")
        page.frames(2)
    for _ in range(20):
        close_panels(page)
        if browser.evaluate(PAGE + ".node('makeBtn')") is None:
            break  # the make slots are full: the summon button gives way to the bin
        page.tap("makeBtn")
        page.frames(3)
    for _ in range(20):
        close_panels(page)
        state = page.state()
        cats = cats_on_board(state["record"])
        taken = {c[0] for c in cats}
        free = [s for s in state["openSlots"] if s >= 15 and s not in taken]
        waiting = [c for c in cats if c[0] < 15]
        if not free or not waiting:
            break
        page.drag("slot:%d" % waiting[0][0], "slot:%d" % free[0])
        page.frames(20)
    placed = len([c for c in cats_on_board(page.state()["record"]) if c[0] >= 15])
    fight, enemies = ten_seconds_of_fight(page)
    page.screenshot(os.path.join(shots, "web-fight-phone.png"))
    # The same fight on a canvas of a ninth of the pixels, which tells the game's and the
    # page's own pace from the browser's software drawing of a large canvas.
    page.resize(PHONE_1X)
    fight1x, _ = ten_seconds_of_fight(page)
    return {"download": loaded, "title": first, "fight": fight, "fight1x": fight1x,
            "catsFighting": placed, "enemiesAlive": enemies, "loadAverage": os.getloadavg()[0],
            "cores": os.cpu_count()}


SECTION = "## The browser page"


def write_section(path, figures):
    """Puts the figures into the performance page, in place of an older section or last."""
    mb = lambda b: "%.1f MB" % (b / 1e6)
    got = figures["download"]
    total = sum(got.values())
    title, fight = figures["title"], figures["fight"]
    meets = lambda ok: "meets" if ok else "MISSES"
    rows = [
        ("everything the page downloads", mb(total), "at most 25 MB", meets(total <= 25e6)),
        ("  of which whiskerwall.wasm (the game)", mb(got.get("whiskerwall.wasm", 0)), "", ""),
        ("  of which whiskerwall.data (assets: pictures, texts, maps, sounds)",
         mb(got.get("whiskerwall.data", 0)), "", ""),
        ("  of which whiskerwall.js and index.html",
         "%.0f kB" % ((got.get("whiskerwall.js", 0) + got.get("index.html", 0)) / 1e3), "", ""),
        ("page load to the first whole title frame", "%.0f ms" % title["firstCompleteFrameMs"],
         "at most 3000 ms", meets(0 <= title["firstCompleteFrameMs"] <= 3000)),
        ("full fight: frames a second", "%.1f" % fight["fps"], "60", meets(fight["fps"] >= 59)),
        ("full fight: median frame (game step and drawing)", "%.2f ms" % fight["medianFrameMs"],
         "under 8 ms", meets(0 <= fight["medianFrameMs"] < 8)),
        ("full fight: 95th percentile frame", "%.2f ms" % fight["p95FrameMs"], "", ""),
        ("the same fight on a 390x844 canvas (1x): frames a second",
         "%.1f" % figures["fight1x"]["fps"], "", ""),
        ("the same fight on a 390x844 canvas (1x): median frame",
         "%.2f ms" % figures["fight1x"]["medianFrameMs"], "", ""),
    ]
    lines = [SECTION, "",
             "Measured by `python3 tests/web/page_test.py build/web --measure --out "
             "docs/performance.md` on " + time.strftime("%Y-%m-%d") + ", in headless Chromium "
             "(software drawing, `--disable-gpu`) on this machine, at a phone's size (390x844 "
             "CSS pixels at 3x, a 1170x2532 canvas). The load is timed from the start of the "
             "navigation; frames are timed inside the page around the game's step, which "
             "includes issuing the canvas drawing. The fight: %d cats on the field against the "
             "debug row's waves (%d to %d enemies alive), %d frames. The machine's load "
             "average was %.0f on %d cores. With no GPU, Chromium draws and composites the "
             "canvas in software; the 1x rows show the pace with a ninth of that work." % (
                 figures["catsFighting"], min(figures["enemiesAlive"]),
                 max(figures["enemiesAlive"]), fight["frames"], figures["loadAverage"],
                 figures["cores"]), "",
             "| what | figure | budget | |", "|---|---|---|---|"]
    lines += ["| %s | %s | %s | %s |" % r for r in rows]
    try:
        with open(path) as f:
            old = f.read()
    except OSError:
        old = ""
    at = 0 if old.startswith(SECTION) else old.find("\n" + SECTION)
    head = (old[:at] if at >= 0 else old).rstrip("\n")
    after = old.find("\n## ", at + 1) if at >= 0 else -1
    tail = "\n" + old[after + 1:].rstrip("\n") + "\n" if after >= 0 else ""
    with open(path, "w") as f:
        f.write((head + "\n\n" if head else "") + "\n".join(lines) + "\n" + tail)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--screenshots")
    parser.add_argument("--measure", action="store_true")
    parser.add_argument("--out")
    args = parser.parse_args()
    chromium = find_chromium()
    if not chromium:
        print("skip: no chromium on the PATH (or in WHISKERWALL_CHROMIUM)")
        return 77
    if not os.path.isfile(os.path.join(args.page, "index.html")):
        print("fail: no page in " + args.page + " (build it with scripts/web --build)")
        return 1
    server = serve(args.page)
    url = "http://127.0.0.1:%d/?debug" % server.server_address[1]
    shots = args.screenshots or tempfile.mkdtemp(prefix="whiskerwall-web-shots-")
    os.makedirs(shots, exist_ok=True)
    browser = Browser(chromium)
    try:
        page = Page(browser, url, PHONE)
        if args.measure:
            figures = measure(page, shots)
            print(json.dumps(figures, indent=1))
            if args.out:
                write_section(args.out, figures)
            return 0
        play(page, shots)
        print("1 passed, 0 failed")
        return 0
    except (Failure, CdpError) as error:
        print("FAIL " + str(error))
        print("0 passed, 1 failed")
        return 1
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    sys.exit(main())
