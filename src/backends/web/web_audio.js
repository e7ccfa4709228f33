// Sound through Web Audio for the web backend (web_audio.cpp): clips handed
// over as samples by the engine, a source and a gain per playing voice, one
// master gain and a limiter in front of the speakers (as the engine's own
// mixer has). The browser lets a page's sound start only after a touch,
// click or key, so the context is resumed on the first of them.
mergeInto(LibraryManager.library, {
  $RlAudio: {
    ctx: null, master: null, clips: {}, voices: {},
    // Changes glide over a few milliseconds, so an engine's pitch moves without steps.
    glide: function(param, value) {
      param.cancelScheduledValues(RlAudio.ctx.currentTime);
      param.setTargetAtTime(value, RlAudio.ctx.currentTime, 0.006);
    },
    startVoice: function(key, name, volume, rate, loop, from) {
      var buffer = RlAudio.clips[name];
      if (!buffer) return;
      var src = RlAudio.ctx.createBufferSource();
      src.buffer = buffer;
      src.loop = !!loop;
      src.playbackRate.value = rate;
      var gain = RlAudio.ctx.createGain();
      gain.gain.value = volume;
      src.connect(gain);
      gain.connect(RlAudio.master);
      var at = from > 0 ? from : 0;
      if (loop) at = at % buffer.duration;
      else if (at >= buffer.duration) return;
      src.start(0, at);
      if (key) {
        var voice = { src: src, gain: gain };
        RlAudio.voices[key] = voice;
        src.onended = function() { if (RlAudio.voices[key] === voice) delete RlAudio.voices[key]; };
      }
    },
    // A short fade, not a click.
    stopVoice: function(key) {
      var v = RlAudio.voices[key];
      if (!v) return;
      v.src.onended = null;
      RlAudio.glide(v.gain.gain, 0);
      v.src.stop(RlAudio.ctx.currentTime + 0.04);
      delete RlAudio.voices[key];
    },
  },
  rl_web_audio_open__deps: ['$RlAudio'],
  rl_web_audio_open: function() {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    try { RlAudio.ctx = new Ctx(); } catch (e) { return 0; }
    RlAudio.master = RlAudio.ctx.createGain();
    var limiter = RlAudio.ctx.createDynamicsCompressor();
    limiter.threshold.value = -3;
    limiter.knee.value = 0;
    limiter.ratio.value = 20;
    limiter.attack.value = 0.002;
    limiter.release.value = 0.15;
    RlAudio.master.connect(limiter);
    limiter.connect(RlAudio.ctx.destination);
    var resume = function() {
      if (RlAudio.ctx.state !== 'running') RlAudio.ctx.resume();
      else ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(t) { document.removeEventListener(t, resume, true); });
    };
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(t) { document.addEventListener(t, resume, true); });
    return 1;
  },
  rl_web_audio_load__deps: ['$RlAudio'],
  rl_web_audio_load: function(name, samples, count, rate) {
    var buffer = RlAudio.ctx.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    RlAudio.clips[UTF8ToString(name)] = buffer;
  },
  rl_web_audio_play__deps: ['$RlAudio'],
  rl_web_audio_play: function(key, name, volume, rate, loop, from) {
    key = UTF8ToString(key);
    RlAudio.stopVoice(key);
    RlAudio.startVoice(key, UTF8ToString(name), volume, rate, loop, from);
  },
  rl_web_audio_set__deps: ['$RlAudio'],
  rl_web_audio_set: function(key, volume, rate) {
    var v = RlAudio.voices[UTF8ToString(key)];
    if (!v) return;
    RlAudio.glide(v.gain.gain, volume);
    RlAudio.glide(v.src.playbackRate, rate);
  },
  rl_web_audio_stop__deps: ['$RlAudio'],
  rl_web_audio_stop: function(key) { RlAudio.stopVoice(UTF8ToString(key)); },
  rl_web_audio_one_shot__deps: ['$RlAudio'],
  rl_web_audio_one_shot: function(name, volume) { RlAudio.startVoice('', UTF8ToString(name), volume, 1, false, 0); },
  rl_web_audio_master__deps: ['$RlAudio'],
  rl_web_audio_master: function(volume) { RlAudio.glide(RlAudio.master.gain, volume); },
});
