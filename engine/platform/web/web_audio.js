// Web Audio: the browser half of engine/platform/web/WebAudio.cpp.
//
// Sounds are decoded once, by handle; plays are kept by id until they end
// or are stopped. A play is an AudioBufferSourceNode, which cannot pause:
// pausing stops it and remembers where, resuming starts a new one there.
mergeInto(LibraryManager.library, {
  $wpAudio: {
    context: null,
    gains: null,   // [effects, music]
    sounds: [],    // by handle: {buffer, failed}
    plays: {},     // by id: {handle, loop, music, source, startedAt, offset, paused}
    hidden: false,

    running: function () {
      return wpAudio.context.state === 'running';
    },

    // Starts a play's sound from where it stood.
    start: function (id) {
      var play = wpAudio.plays[id];
      var sound = wpAudio.sounds[play.handle];
      if (!sound.buffer || play.paused || play.source) return;
      // A one-off effect asked for while the browser holds sound back would
      // only come late, with every other one.
      if (!play.loop && !play.music && !wpAudio.running()) {
        delete wpAudio.plays[id];
        return;
      }
      var context = wpAudio.context;
      var source = context.createBufferSource();
      source.buffer = sound.buffer;
      source.loop = !!play.loop;
      source.connect(wpAudio.gains[play.music ? 1 : 0]);
      var offset = play.offset % sound.buffer.duration;
      source.start(0, offset);
      play.source = source;
      play.startedAt = context.currentTime - offset;
      source.onended = function () {
        if (play.source === source) delete wpAudio.plays[id];
      };
    },

    pause: function (id) {
      var play = wpAudio.plays[id];
      if (!play || play.paused) return;
      play.paused = true;
      if (!play.source) return;
      var source = play.source;
      play.source = null;
      play.offset = wpAudio.context.currentTime - play.startedAt;
      source.stop();
    },

    resume: function (id) {
      var play = wpAudio.plays[id];
      if (!play || !play.paused) return;
      play.paused = false;
      wpAudio.start(id);
    },

    stop: function (id) {
      var play = wpAudio.plays[id];
      if (!play) return;
      delete wpAudio.plays[id];
      if (play.source) {
        play.source.onended = null;
        play.source.stop();
      }
    },
  },

  wp_audio_open__deps: ['$wpAudio'],
  wp_audio_open: function (decodeFailed) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context = new Context();
    wpAudio.context = context;
    wpAudio.gains = [context.createGain(), context.createGain()];
    wpAudio.gains.forEach(function (gain) { gain.connect(context.destination); });
    wpAudio.decodeFailed = function (handle) { {{{ makeDynCall('vi', 'decodeFailed') }}}(handle); };
    // Browsers start a page's sound only once the player has touched it.
    var unlock = function () {
      if (wpAudio.context && !wpAudio.hidden && !wpAudio.running()) wpAudio.context.resume();
    };
    ['mousedown', 'touchstart', 'touchend', 'keydown'].forEach(function (type) {
      window.addEventListener(type, unlock, true);
    });
    return 1;
  },

  wp_audio_close__deps: ['$wpAudio'],
  wp_audio_close: function () {
    Object.keys(wpAudio.plays).forEach(wpAudio.stop);
    wpAudio.context.close();
    wpAudio.context = null;
    wpAudio.sounds = [];
  },

  wp_audio_decode__deps: ['$wpAudio'],
  wp_audio_decode: function (handle, path) {
    var bytes;
    try {
      bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
      return 0;
    }
    var sound = {buffer: null, failed: false};
    wpAudio.sounds[handle] = sound;
    var context = wpAudio.context;
    var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    var decoded = function (buffer) {
      if (wpAudio.context !== context) return;
      sound.buffer = buffer;
      Object.keys(wpAudio.plays).forEach(function (id) {
        if (wpAudio.plays[id].handle === handle) wpAudio.start(id);
      });
    };
    var failed = function () {
      if (wpAudio.context !== context || sound.failed) return;
      sound.failed = true;
      Object.keys(wpAudio.plays).forEach(function (id) {
        if (wpAudio.plays[id].handle === handle) delete wpAudio.plays[id];
      });
      wpAudio.decodeFailed(handle);
    };
    var promise = context.decodeAudioData(copy, decoded, failed);
    if (promise && promise.catch) promise.catch(failed);
    return 1;
  },

  wp_audio_play__deps: ['$wpAudio'],
  wp_audio_play: function (id, handle, loop, music) {
    if (wpAudio.sounds[handle].failed) return;
    wpAudio.plays[id] = {handle: handle, loop: loop, music: music, source: null, startedAt: 0, offset: 0,
                         paused: false};
    wpAudio.start(id);
  },

  wp_audio_stop__deps: ['$wpAudio'],
  wp_audio_stop: function (id) { wpAudio.stop(id); },

  wp_audio_pause__deps: ['$wpAudio'],
  wp_audio_pause: function (id) { wpAudio.pause(id); },

  wp_audio_resume__deps: ['$wpAudio'],
  wp_audio_resume: function (id) { wpAudio.resume(id); },

  wp_audio_effects__deps: ['$wpAudio'],
  wp_audio_effects: function (what) {
    var act = [wpAudio.stop, wpAudio.pause, wpAudio.resume][what];
    Object.keys(wpAudio.plays).forEach(function (id) {
      if (!wpAudio.plays[id].music) act(id);
    });
  },

  wp_audio_volume__deps: ['$wpAudio'],
  wp_audio_volume: function (music, volume) {
    wpAudio.gains[music ? 1 : 0].gain.value = volume;
  },

  wp_audio_hidden__deps: ['$wpAudio'],
  wp_audio_hidden: function (hidden) {
    wpAudio.hidden = !!hidden;
    if (hidden) {
      wpAudio.context.suspend();
    } else {
      wpAudio.context.resume();
    }
  },
});
