// Sound through Web Audio for the web backend (web_audio.cpp): clips decoded
// from the game's files, a source per playing voice, one master gain. The
// browser lets a page's sound start only after a touch, click or key, so the
// context is resumed on the first of them.
mergeInto(LibraryManager.library, {
  $RlAudio: {
    ctx: null, master: null, clips: {}, voices: {},
    startVoice: function(key, name, volume, loop) {
      var clip = RlAudio.clips[name];
      if (!clip || !clip.buffer) { if (clip && key) clip.waiting.push([key, volume, loop]); return; }
      var src = RlAudio.ctx.createBufferSource();
      src.buffer = clip.buffer;
      src.loop = !!loop;
      var gain = RlAudio.ctx.createGain();
      gain.gain.value = volume;
      src.connect(gain);
      gain.connect(RlAudio.master);
      src.start();
      if (key) {
        RlAudio.voices[key] = src;
        src.onended = function() { if (RlAudio.voices[key] === src) delete RlAudio.voices[key]; };
      }
    },
  },
  rl_web_audio_open__deps: ['$RlAudio'],
  rl_web_audio_open: function() {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    try { RlAudio.ctx = new Ctx(); } catch (e) { return 0; }
    RlAudio.master = RlAudio.ctx.createGain();
    RlAudio.master.connect(RlAudio.ctx.destination);
    var resume = function() {
      if (RlAudio.ctx.state !== 'running') RlAudio.ctx.resume();
      else ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(t) { document.removeEventListener(t, resume, true); });
    };
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(t) { document.addEventListener(t, resume, true); });
    return 1;
  },
  rl_web_audio_load__deps: ['$RlAudio'],
  rl_web_audio_load: function(name, path) {
    name = UTF8ToString(name);
    var bytes = FS.readFile(UTF8ToString(path));
    var clip = RlAudio.clips[name] = { buffer: null, waiting: [] };
    RlAudio.ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength)).then(function(buffer) {
      clip.buffer = buffer;
      clip.waiting.forEach(function(w) { RlAudio.startVoice(w[0], name, w[1], w[2]); });
      clip.waiting = [];
    }, function() { err('[audio] sound \'' + name + '\' cannot be decoded; it stays silent'); });
  },
  rl_web_audio_play__deps: ['$RlAudio'],
  rl_web_audio_play: function(key, name, volume, loop) {
    key = UTF8ToString(key);
    var old = RlAudio.voices[key];
    if (old) { old.onended = null; old.stop(); delete RlAudio.voices[key]; }
    RlAudio.startVoice(key, UTF8ToString(name), volume, loop);
  },
  rl_web_audio_stop__deps: ['$RlAudio'],
  rl_web_audio_stop: function(key) {
    key = UTF8ToString(key);
    var v = RlAudio.voices[key];
    if (v) { v.onended = null; v.stop(); delete RlAudio.voices[key]; }
    for (var n in RlAudio.clips)
      RlAudio.clips[n].waiting = RlAudio.clips[n].waiting.filter(function(w) { return w[0] !== key; });
  },
  rl_web_audio_one_shot__deps: ['$RlAudio'],
  rl_web_audio_one_shot: function(name, volume) { RlAudio.startVoice('', UTF8ToString(name), volume, false); },
  rl_web_audio_master__deps: ['$RlAudio'],
  rl_web_audio_master: function(volume) { RlAudio.master.gain.value = volume; },
});
