// The page's side of Whiskerwall: the canvas that fills a phone's browser (and stands centred
// on a desktop) at the device's pixel ratio, the drawing of each frame's list, the pictures
// and texts the browser rasterises, Web Audio, touches, keys, the page's life, and the data
// folder kept in IndexedDB. The game calls in through WhiskerwallPage; the page calls the
// game through the exported ww_ functions.
var WhiskerwallPage = (function () {
  "use strict";

  // Fonts by language, in the order of the game's language names: the system's Noto faces
  // where they are installed, else whatever sans-serif face the browser has for the script.
  const LATIN = '"Noto Sans", "Segoe UI", Roboto, Arial, sans-serif';
  const cjk = (name) => '"Noto Sans CJK ' + name + '", "Noto Sans ' + name + '", sans-serif';
  const FONTS = [LATIN, cjk("KR"), cjk("JP"), cjk("SC"), cjk("TC"), LATIN, LATIN, LATIN, LATIN,
                 LATIN, LATIN, LATIN, LATIN];
  const CANVAS_ASPECT = 1080 / 1920;
  const PHONE_ASPECT = 0.75;      // narrower viewports are filled whole
  const BUCKET_STEP = 1.15;       // pictures are rasterised at sizes this far apart
  const MAX_SIDE = 4096;
  const EXACT_AREA = 256 * 256;   // output pixels from which a picture is drawn unscaled
  const PICTURE_BUDGET = 96 << 20;  // bytes of rasterised pictures kept
  const TEXT_BUDGET = 48 << 20;     // bytes of set texts kept
  const LINE_HEIGHT = 1.3;
  const STATS_FRAMES = 600;

  const page = {
    firstFrameMs: -1,          // page clock when the first frame was drawn
    firstCompleteFrameMs: -1,  // ... the first one with every picture it uses ready
    frameMs: [],               // the game's work per frame (update and drawing)
    intervalMs: [],            // time between the frames the game ran
  };
  let canvas = null, ctx = null, typing = null;
  let lastRun = -1;

  // ---- Canvas size: portrait, filling a phone, centred on a desktop, sharp at the ratio ----
  function layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    let w = vw, h = vh;
    if (vw / vh > PHONE_ASPECT) {
      h = vh;
      w = Math.min(vw, Math.round(vh * CANVAS_ASPECT));
    }
    const ratio = window.devicePixelRatio || 1;
    const style = canvas.style;
    if (style.width !== w + "px") style.width = w + "px";
    if (style.height !== h + "px") style.height = h + "px";
    const bw = Math.max(1, Math.round(w * ratio)), bh = Math.max(1, Math.round(h * ratio));
    if (canvas.width !== bw) canvas.width = bw;
    if (canvas.height !== bh) canvas.height = bh;
  }

  // Output pixels of the canvas for a point of the page.
  function toOutput(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    return [(clientX - box.left) * canvas.width / box.width,
            (clientY - box.top) * canvas.height / box.height];
  }

  // ---- Least-recently-used caches of canvases, by bytes ----
  function Cache(budget) {
    this.map = new Map();
    this.bytes = 0;
    this.budget = budget;
  }
  Cache.prototype.get = function (key) {
    const hit = this.map.get(key);
    if (hit !== undefined) { this.map.delete(key); this.map.set(key, hit); }
    return hit;
  };
  Cache.prototype.put = function (key, image) {
    const cost = image ? image.width * image.height * 4 + 64 : 64;
    this.map.set(key, image);
    this.bytes += cost;
    // (No destructuring here: Emscripten's minifier mangles it in loops.)
    for (const entry of this.map) {
      if (this.bytes <= this.budget || entry[0] === key) break;
      this.bytes -= entry[1] ? entry[1].width * entry[1].height * 4 + 64 : 64;
      this.map.delete(entry[0]);
    }
    return image;
  };

  function cssColour(r, g, b) {
    return "rgb(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + ")";
  }
  function hexColour(value) {
    return "#" + (value | 0).toString(16).padStart(6, "0");
  }

  // ---- Pictures: the game's SVG, rasterised by the browser at about the drawn size ----
  const pictures = {
    sources: [],
    rasters: new Cache(PICTURE_BUDGET),
    missingInFrame: false,
    define(id, svg) {
      const source = { image: new Image(), width: 0, height: 0, ready: false, failed: false };
      const box = /viewBox\s*=\s*["']\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+)/.exec(svg);
      source.image.onload = () => {
        source.width = source.image.naturalWidth || (box ? parseFloat(box[1]) : 256);
        source.height = source.image.naturalHeight || (box ? parseFloat(box[2]) : 256);
        source.ready = true;
      };
      source.image.onerror = () => { source.failed = true; };
      source.image.src = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
      this.sources[id] = source;
    },
    wantedNow: new Set(),     // pixel-exact rasters asked for in this frame ...
    wantedBefore: new Set(),  // ... and in the one before
    source(id) {
      const source = this.sources[id];
      if (source && source.ready) return source;
      if (source && !source.failed) this.missingInFrame = true;
      return null;
    },
    // The picture rasterised for drawing over about `dw` x `dh` output pixels (the browser
    // scales it the rest of the way) and tinted by the colour; null while it loads.
    raster(id, dw, dh, r, g, b) {
      const source = this.source(id);
      if (!source) return null;
      const wanted = Math.max(dw / source.width, dh / source.height, 1e-3);
      const bucket = Math.ceil(Math.log(wanted) / Math.log(BUCKET_STEP) - 1e-6);
      const tinted = r < 1 || g < 1 || b < 1;
      const key = id + ":" + bucket + (tinted ? ":" + cssColour(r, g, b) : "");
      const hit = this.rasters.get(key);
      if (hit !== undefined) return hit;
      const scale = Math.pow(BUCKET_STEP, bucket);
      const w = Math.max(1, Math.min(MAX_SIDE, Math.ceil(source.width * scale)));
      const h = Math.max(1, Math.min(MAX_SIDE, Math.ceil(source.height * scale)));
      return this.rasters.put(key, this.paint(source, w, h, false, false, r, g, b));
    },
    // The picture rasterised at exactly `w` x `h` output pixels, mirrored as drawn, so it is
    // copied onto the canvas pixel for pixel: scaling a large picture in every frame is what
    // costs a software-drawn canvas most. Only for a picture held at one size for two frames
    // running (a picture springing open would otherwise be rasterised anew in every frame);
    // null until then, and while it loads.
    exact(id, w, h, mirrorX, mirrorY, r, g, b) {
      const source = this.source(id);
      if (!source || w > MAX_SIDE || h > MAX_SIDE) return null;
      const tinted = r < 1 || g < 1 || b < 1;
      const key = id + "=" + w + "x" + h + (mirrorX ? "h" : "") + (mirrorY ? "v" : "") +
                  (tinted ? ":" + cssColour(r, g, b) : "");
      const hit = this.rasters.get(key);
      if (hit !== undefined) return hit;
      this.wantedNow.add(key);
      if (!this.wantedBefore.has(key)) return null;
      return this.rasters.put(key, this.paint(source, w, h, mirrorX, mirrorY, r, g, b));
    },
    nextFrame() {
      const before = this.wantedBefore;
      this.wantedBefore = this.wantedNow;
      this.wantedNow = before;
      before.clear();
      this.missingInFrame = false;
    },
    paint(source, w, h, mirrorX, mirrorY, r, g, b) {
      const out = document.createElement("canvas");
      out.width = w;
      out.height = h;
      const c = out.getContext("2d");
      c.setTransform(mirrorX ? -1 : 1, 0, 0, mirrorY ? -1 : 1, mirrorX ? w : 0, mirrorY ? h : 0);
      c.drawImage(source.image, 0, 0, w, h);
      if (r < 1 || g < 1 || b < 1) {
        // The colour multiplies the picture; the picture's own alpha stays.
        c.globalCompositeOperation = "multiply";
        c.fillStyle = cssColour(r, g, b);
        c.fillRect(0, 0, w, h);
        c.globalCompositeOperation = "destination-in";
        c.drawImage(source.image, 0, 0, w, h);
      }
      return out;
    },
  };

  // ---- Texts: set by the browser in the language's fonts, wrapped to the box ----
  const decoder = new TextDecoder("utf-8");
  const texts = {
    images: new Cache(TEXT_BUDGET),
    drawn: new Map(),  // the texts of the last frame, with their fonts
    // Kana, ideographs, Hangul syllables and full-width signs break anywhere.
    breaksAnywhere: /[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]/,
    pieces(paragraph) {
      const out = [];
      let word = "";
      for (const ch of paragraph) {
        if (ch === " ") { if (word) out.push(word); out.push(" "); word = ""; }
        else if (this.breaksAnywhere.test(ch)) { if (word) out.push(word); out.push(ch); word = ""; }
        else word += ch;
      }
      if (word) out.push(word);
      return out;
    },
    lines(c, text, wrap) {
      const lines = [];
      for (const paragraph of text.split(/\r?\n/)) {
        if (wrap <= 0) { lines.push(paragraph); continue; }
        let line = "";
        for (const piece of this.pieces(paragraph)) {
          const next = line + piece;
          if (line && piece !== " " && c.measureText(next).width > wrap) {
            lines.push(line.trimEnd());
            line = piece;
          } else if (!(piece === " " && !line)) {
            line = next;
          }
          // A word wider than the box is cut where it fills a line.
          while (c.measureText(line).width > wrap && line.length > 1) {
            let cut = line.length - 1;
            while (cut > 1 && c.measureText(line.slice(0, cut)).width > wrap) --cut;
            lines.push(line.slice(0, cut));
            line = line.slice(cut);
          }
        }
        lines.push(line.trimEnd());
      }
      return lines;
    },
    image(text, font, px, wrap, align, r, g, b) {
      const key = font + "|" + px + "|" + wrap + "|" + align + "|" + cssColour(r, g, b) + "|" + text;
      const hit = this.images.get(key);
      if (hit !== undefined) return hit;
      const probe = this.probe || (this.probe = document.createElement("canvas").getContext("2d"));
      probe.font = font;
      const lines = this.lines(probe, text, wrap);
      let width = 0;
      for (const line of lines) width = Math.max(width, probe.measureText(line).width);
      const lineHeight = Math.round(px * LINE_HEIGHT);
      const out = document.createElement("canvas");
      out.width = Math.max(1, Math.ceil(width) + 2);
      out.height = Math.max(1, lineHeight * lines.length);
      const c = out.getContext("2d");
      c.font = font;
      c.fillStyle = cssColour(r, g, b);
      c.textBaseline = "middle";
      c.textAlign = align === 0 ? "left" : align === 2 ? "right" : "center";
      const x = align === 0 ? 1 : align === 2 ? out.width - 1 : out.width / 2;
      lines.forEach((line, i) => c.fillText(line, x, i * lineHeight + lineHeight / 2));
      return this.images.put(key, out);
    },
  };

  // ---- One frame's list ----
  let clip = null;
  function setClip(x, y, w, h) {
    if (clip && clip[0] === x && clip[1] === y && clip[2] === w && clip[3] === h) return;
    clip = [x, y, w, h];
    ctx.restore();
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  }

  // Local space (x right, y up) through the frame; drawing then uses y' = -y.
  function setFrame(n, i) {
    ctx.setTransform(n[i], n[i + 1], -n[i + 2], -n[i + 3], n[i + 4], n[i + 5]);
  }

  // Whether a frame keeps local axes along the output's (no turn, perhaps mirrored).
  function upright(n, f) {
    const slack = 1e-4 * (Math.abs(n[f]) + Math.abs(n[f + 3]));
    return Math.abs(n[f + 1]) <= slack && Math.abs(n[f + 2]) <= slack && n[f] !== 0 && n[f + 3] !== 0;
  }

  // A large upright picture copied onto whole output pixels from its pixel-exact raster;
  // false when that raster is not to be had (yet), for the scaled one to stand in.
  function exactQuad(n, f, id, x0, y0, x1, y1, left, bottom, right, top, flip, r, g, b) {
    // Output x = ox + xx * local x, output y = oy + yy * local y (yy < 0 unless mirrored).
    const xx = n[f], yy = n[f + 3], ox = n[f + 4], oy = n[f + 5];
    const px = (x) => Math.round(ox + xx * x), py = (y) => Math.round(oy + yy * y);
    // The whole picture's corners, then the part shown, in output pixels.
    const ax = Math.min(px(x0), px(x1)), bx = Math.max(px(x0), px(x1));
    const ay = Math.min(py(y0), py(y1)), by = Math.max(py(y0), py(y1));
    const sx0 = Math.min(px(left), px(right)), sx1 = Math.max(px(left), px(right));
    const sy0 = Math.min(py(bottom), py(top)), sy1 = Math.max(py(bottom), py(top));
    if (bx - ax < 1 || by - ay < 1 || sx1 - sx0 < 1 || sy1 - sy0 < 1) return true;
    const image = pictures.exact(id, bx - ax, by - ay, (xx < 0) !== flip, yy > 0, r, g, b);
    if (!image) return false;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(image, sx0 - ax, sy0 - ay, sx1 - sx0, sy1 - sy0, sx0, sy0, sx1 - sx0, sy1 - sy0);
    return true;
  }

  function quad(n, i) {
    setFrame(n, i + 1);
    const x0 = n[i + 7], y0 = n[i + 8], x1 = n[i + 9], y1 = n[i + 10];
    const r = n[i + 11], g = n[i + 12], b = n[i + 13], a = n[i + 14];
    const id = n[i + 15], dw = n[i + 16], dh = n[i + 17], flip = n[i + 18] > 0;
    const u0 = n[i + 19], v0 = n[i + 20], u1 = n[i + 21], v1 = n[i + 22];
    const ew = x1 - x0, eh = y1 - y0;
    const left = x0 + u0 * ew, right = x0 + u1 * ew, bottom = y0 + v0 * eh, top = y0 + v1 * eh;
    if (!(right > left && top > bottom) || !(a > 0)) return;
    ctx.globalAlpha = Math.min(1, a);
    if (id < 0) {
      ctx.fillStyle = cssColour(r, g, b);
      ctx.fillRect(left, -top, right - left, top - bottom);
      return;
    }
    if (upright(n, i + 1) && dw * dh >= EXACT_AREA &&
        exactQuad(n, i + 1, id, x0, y0, x1, y1, left, bottom, right, top, flip, r, g, b)) return;
    const image = pictures.raster(id, dw, dh, r, g, b);
    if (!image) return;
    const fu0 = flip ? 1 - u1 : u0, fu1 = flip ? 1 - u0 : u1;
    const sx = fu0 * image.width, sy = (1 - v1) * image.height;
    const sw = Math.max(1e-3, (fu1 - fu0) * image.width), sh = Math.max(1e-3, (v1 - v0) * image.height);
    if (flip) ctx.transform(-1, 0, 0, 1, left + right, 0);
    ctx.drawImage(image, sx, sy, sw, sh, left, -top, right - left, top - bottom);
  }

  function fan(n, i) {
    setFrame(n, i + 1);
    const x0 = n[i + 7], y0 = n[i + 8], x1 = n[i + 9], y1 = n[i + 10];
    const r = n[i + 11], g = n[i + 12], b = n[i + 13], a = n[i + 14];
    const id = n[i + 15], dw = n[i + 16], dh = n[i + 17], flip = n[i + 18] > 0;
    const count = n[i + 19];
    if (!(a > 0) || count < 3) return;
    const ew = x1 - x0, eh = y1 - y0;
    ctx.beginPath();
    for (let k = 0; k < count; ++k) {
      const u = n[i + 20 + 2 * k], v = n[i + 21 + 2 * k];
      const px = x0 + (flip ? 1 - u : u) * ew, py = -(y0 + v * eh);
      if (k === 0) ctx.moveTo(px, py); else ctx.lineTo(px, py);
    }
    ctx.closePath();
    ctx.globalAlpha = Math.min(1, a);
    if (id < 0) {
      ctx.fillStyle = cssColour(r, g, b);
      ctx.fill();
      return;
    }
    const image = pictures.raster(id, dw, dh, r, g, b);
    if (!image) return;
    ctx.save();
    ctx.clip();
    if (flip) ctx.transform(-1, 0, 0, 1, x0 + x1, 0);
    ctx.drawImage(image, x0, -y1, ew, eh);
    ctx.restore();
  }

  function text(n, i, bytes) {
    const xa = n[i + 1], xb = n[i + 2], ya = n[i + 3], yb = n[i + 4], ox = n[i + 5], oy = n[i + 6];
    const boxW = n[i + 7];
    const r = n[i + 9], g = n[i + 10], b = n[i + 11], a = n[i + 12];
    const offset = n[i + 13], length = n[i + 14], px = n[i + 15], wrap = n[i + 16];
    const align = n[i + 17], bold = n[i + 18] > 0, language = n[i + 19];
    if (!(a > 0)) return;
    const string = decoder.decode(bytes.subarray(offset, offset + length));
    const font = (bold ? "bold " : "") + px + "px " + (FONTS[language] || LATIN);
    texts.drawn.set(string, font);
    const image = texts.image(string, font, px, wrap, align, r, g, b);
    const xScale = Math.hypot(xa, xb), yScale = Math.hypot(ya, yb);
    if (!(xScale > 0 && yScale > 0)) return;
    const w = image.width / xScale, h = image.height / yScale;
    const left = align === 0 ? -boxW / 2 : align === 2 ? boxW / 2 - w : -w / 2;
    ctx.globalAlpha = Math.min(1, a);
    if (xb === 0 && ya === 0 && xa > 0 && yb < 0) {
      // Upright text lands on whole pixels, where it stays sharp.
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(image, Math.round(ox + xa * left), Math.round(oy + yb * (h / 2)));
      return;
    }
    ctx.setTransform(xa, xb, -ya, -yb, ox, oy);
    ctx.drawImage(image, left, -h / 2, w, h);
  }

  page.draw = function (n, bytes) {
    pictures.nextFrame();
    texts.drawn.clear();
    ctx.restore();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    clip = null;
    let i = 0;
    while (i < n.length) {
      switch (n[i]) {
        case 0: {  // clear: the bars, then the canvas's own colour, each pixel painted once
          const w = n[i + 1], h = n[i + 2], x = n[i + 3], y = n[i + 4], cw = n[i + 5], ch = n[i + 6];
          ctx.fillStyle = hexColour(n[i + 7]);
          if (y > 0) ctx.fillRect(0, 0, w, y);
          if (y + ch < h) ctx.fillRect(0, y + ch, w, h - y - ch);
          if (x > 0) ctx.fillRect(0, y, x, ch);
          if (x + cw < w) ctx.fillRect(x + cw, y, w - x - cw, ch);
          ctx.fillStyle = hexColour(n[i + 8]);
          ctx.fillRect(x, y, cw, ch);
          ctx.save();
          i += 9;
          break;
        }
        case 1: setClip(n[i + 1], n[i + 2], n[i + 3], n[i + 4]); i += 5; break;
        case 2: quad(n, i); i += 23; break;
        case 3: fan(n, i); i += 20 + 2 * n[i + 19]; break;
        case 4: text(n, i, bytes); i += 20; break;
        default: return;  // a list this page cannot read: stop rather than draw rubbish
      }
    }
    const now = performance.now();
    if (page.firstFrameMs < 0) page.firstFrameMs = now;
    if (page.firstCompleteFrameMs < 0 && !pictures.missingInFrame) page.firstCompleteFrameMs = now;
  };
  page.pictures = pictures;

  // ---- Sound: Web Audio after the first touch; silent while refused ----
  const sound = {
    context: null,
    buffers: new Map(),  // file -> AudioBuffer, or null while it decodes or when it failed
    effectsGain: null,
    wantedMusic: null,   // {file, loop}
    musicSource: null,
    musicGain: null,
    musicLevel: 1,
    unlock() {
      if (this.context) {
        if (this.context.state === "suspended") this.context.resume().catch(() => {});
        return;
      }
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        this.context = new Context();
      } catch (e) {
        return;  // no sound for this page
      }
      this.context.resume().catch(() => {});
      this.musicGain = this.context.createGain();
      this.musicGain.gain.value = this.musicLevel;
      this.musicGain.connect(this.context.destination);
      this.context.onstatechange = () => this.startMusic();
      try {
        for (const name of FS.readdir("/assets/Sound"))
          if (name.endsWith(".wav")) this.buffer("/assets/Sound/" + name);
      } catch (e) { /* no clips: silence */ }
    },
    running() { return this.context && this.context.state === "running"; },
    buffer(file) {
      if (this.buffers.has(file)) return this.buffers.get(file);
      this.buffers.set(file, null);
      if (!this.context) return null;
      try {
        const bytes = FS.readFile(file);
        this.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length))
          .then((decoded) => { this.buffers.set(file, decoded); this.startMusic(); })
          .catch(() => {});
      } catch (e) { /* unreadable: silence */ }
      return null;
    },
    effect(file, level) {
      if (!this.running()) return;
      const decoded = this.buffer(file);
      if (!decoded) return;
      const source = this.context.createBufferSource();
      source.buffer = decoded;
      const gain = this.context.createGain();
      gain.gain.value = level;
      source.connect(gain).connect(this.context.destination);
      source.start();
    },
    music(file, loop) {
      if (this.wantedMusic && this.wantedMusic.file === file && this.musicSource) return;
      this.stopMusic();
      this.wantedMusic = { file, loop };
      this.startMusic();
    },
    startMusic() {
      if (!this.wantedMusic || this.musicSource || !this.running()) return;
      const decoded = this.buffer(this.wantedMusic.file);
      if (!decoded) return;
      this.musicSource = this.context.createBufferSource();
      this.musicSource.buffer = decoded;
      this.musicSource.loop = this.wantedMusic.loop;
      this.musicSource.connect(this.musicGain);
      this.musicSource.start();
    },
    musicVolume(level) {
      this.musicLevel = level;
      if (this.musicGain) this.musicGain.gain.value = level;
    },
    stopMusic() {
      this.wantedMusic = null;
      if (this.musicSource) {
        try { this.musicSource.stop(); } catch (e) { /* already stopped */ }
        this.musicSource.disconnect();
        this.musicSource = null;
      }
    },
  };
  page.sound = sound;

  // ---- The data folder, kept in IndexedDB ----
  page.storage = {
    write() {
      try {
        FS.syncfs(false, (error) => _ww_storage_written(error ? 0 : 1));
      } catch (e) {
        _ww_storage_written(0);
      }
    },
  };

  // ---- Touches, keys and the page's life ----
  let pointer = null;
  function onPointer(phase, event) {
    // A touch lets the page sound when it lifts, a click when it goes down; both try.
    if (phase !== 1) sound.unlock();
    if (phase === 0) {
      if (pointer !== null || !event.isPrimary) return;
      pointer = event.pointerId;
      try { canvas.setPointerCapture(pointer); } catch (e) { /* not capturable */ }
    } else if (event.pointerId !== pointer) {
      return;
    }
    if (phase === 2) pointer = null;
    event.preventDefault();
    const at = toOutput(event.clientX, event.clientY);
    _ww_touch(phase, at[0], at[1]);
  }

  function followTyping() {
    const wanted = _ww_typing() !== 0;
    if (wanted && document.activeElement !== typing) typing.focus({ preventScroll: true });
    else if (!wanted && document.activeElement === typing) typing.blur();
  }

  function listen() {
    canvas.addEventListener("pointerdown", (e) => onPointer(0, e));
    canvas.addEventListener("pointermove", (e) => onPointer(1, e));
    canvas.addEventListener("pointerup", (e) => onPointer(2, e));
    canvas.addEventListener("pointercancel", (e) => onPointer(2, e));
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("wheel", (e) => {
      e.preventDefault();
      if (e.deltaY) _ww_wheel(-e.deltaY / 100);
    }, { passive: false });
    window.addEventListener("keydown", (e) => {
      sound.unlock();
      if (e.key === "Escape" || e.key === "GoBack" || e.key === "BrowserBack") {
        e.preventDefault();
        if (!e.repeat) _ww_back();
      } else if (e.target === typing && e.key === "Backspace" && !typing.value) {
        e.preventDefault();
        _ww_backspace();
      } else if (e.target === typing && e.key === "Enter") {
        e.preventDefault();
        _ww_enter();
      }
    });
    typing.addEventListener("input", () => {
      if (typing.value) ccall("ww_type", null, ["string"], [typing.value]);
      typing.value = "";
    });
    document.addEventListener("visibilitychange", () => _ww_page(document.hidden ? 0 : 1));
    window.addEventListener("blur", () => _ww_page(2));
    window.addEventListener("focus", () => _ww_page(3));
    window.addEventListener("pagehide", () => _ww_page(4));
  }

  function remember(list, value) {
    list.push(value);
    if (list.length > STATS_FRAMES) list.shift();
  }

  function refresh(now) {
    layout();
    const started = performance.now();
    if (_ww_refresh(now, canvas.width, canvas.height)) {
      remember(page.frameMs, performance.now() - started);
      if (lastRun >= 0) remember(page.intervalMs, now - lastRun);
      lastRun = now;
      followTyping();
    }
    window.requestAnimationFrame(refresh);
  }

  // Called by the game's main(): reads the saved files back, then starts the game.
  page.boot = function () {
    canvas = document.getElementById("game");
    typing = document.getElementById("typing");
    ctx = canvas.getContext("2d", { alpha: false });
    ctx.save();
    layout();
    listen();
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    FS.syncfs(true, () => {
      // A browser that refuses storage still plays; the game then starts afresh.
      _ww_start(new URLSearchParams(window.location.search).has("debug") ? 1 : 0);
      window.requestAnimationFrame(refresh);
    });
  };

  // ---- For the page's test and for measuring ----
  page.node = function (name) {
    const at = UTF8ToString(ccall("ww_node", "number", ["string"], [name]));
    if (!at) return null;
    const xy = at.split(",").map(Number), x = xy[0], y = xy[1];
    const box = canvas.getBoundingClientRect();
    return { x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height };
  };
  page.state = function () { return JSON.parse(UTF8ToString(_ww_state())); };
  page.drawnTexts = function () { return Array.from(texts.drawn, (entry) => ({ text: entry[0], font: entry[1] })); };
  page.stats = function () {
    const median = (list) => {
      if (!list.length) return -1;
      const sorted = list.slice().sort((x, y) => x - y);
      return sorted[Math.floor(sorted.length / 2)];
    };
    const p95 = (list) => list.length ? list.slice().sort((x, y) => x - y)[Math.floor(list.length * 0.95)] : -1;
    return {
      frames: page.frameMs.length,
      medianFrameMs: median(page.frameMs),
      p95FrameMs: p95(page.frameMs),
      medianIntervalMs: median(page.intervalMs),
      fps: page.intervalMs.length ? 1000 / median(page.intervalMs) : 0,
      firstFrameMs: page.firstFrameMs,
      firstCompleteFrameMs: page.firstCompleteFrameMs,
    };
  };
  page.resetStats = function () { page.frameMs = []; page.intervalMs = []; lastRun = -1; };
  return page;
})();
