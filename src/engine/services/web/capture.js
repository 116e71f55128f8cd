// Video capture in the page: the browser's MediaRecorder films the canvas as it is shown, with the mix that the
// speakers play, into a file that phones play (MP4 with H.264 and AAC where the browser makes it, else WebM).
// The last recording stays in the page as `window.rimshotVideo`: {name, type, blob, url, done}, where `url` is
// an object address of `blob` and `done` is true once the recorder has stopped and the blob is the whole file.
mergeInto(LibraryManager.library, {
  $RimshotCapture: {
    // Best first: H.264 in MP4 is what every phone plays, with AAC where the browser has an encoder for it
    // (Chromium on Linux has none, and takes Opus). A plain 'video/mp4' comes late: Chromium fills it with VP9.
    types: [
      'video/mp4;codecs=avc1.42E01F,mp4a.40.2',
      'video/mp4;codecs=avc1,mp4a.40.2',
      'video/mp4;codecs=avc1,opus',
      'video/webm;codecs=vp8,opus',
      'video/mp4',
      'video/webm',
    ],
    framesPerSecond: 30,
    recorder: null,
    chunks: [],
    error: '',
    // What to do with the recording once the data asked for has come.
    waiting: [],

    canvas: function() {
      return Module['canvas'] || document.querySelector('canvas');
    },

    type: function() {
      var canvas = RimshotCapture.canvas();
      if (typeof MediaRecorder === 'undefined' || !canvas || !canvas.captureStream) return '';
      var types = RimshotCapture.types;
      for (var i = 0; i < types.length; ++i) {
        if (MediaRecorder.isTypeSupported(types[i])) return types[i];
      }
      return '';
    },

    publish: function(done) {
      var self = RimshotCapture;
      var video = window.rimshotVideo;
      video.blob = new Blob(self.chunks, {type: video.type});
      if (video.url) URL.revokeObjectURL(video.url);
      video.url = URL.createObjectURL(video.blob);
      video.done = done;
      var waiting = self.waiting;
      self.waiting = [];
      waiting.forEach(function(then) { then(video); });
    },

    // Calls `then` with the recording as far as it goes: at once when it is over, else once the recorder has
    // handed over what it holds.
    withVideo: function(then) {
      var self = RimshotCapture;
      var video = window.rimshotVideo;
      if (!video) return;
      if (!self.recorder || self.recorder.state === 'inactive') return then(video);
      self.waiting.push(then);
      self.recorder.requestData();
    },
  },

  // Writes the type of file that this browser records, or nothing where it cannot record. Returns its length.
  rimshot_capture_type__deps: ['$RimshotCapture'],
  rimshot_capture_type: function(type, size) {
    return stringToUTF8(RimshotCapture.type(), type, size);
  },

  // Returns 1 once recording, else 0 with the reason written. `failed(recording)` is called if it fails later.
  rimshot_capture_start__deps: ['$RimshotCapture', '$RimshotSpeakers', '$getWasmTableEntry'],
  rimshot_capture_start: function(name, failed, recording, reason, size) {
    var self = RimshotCapture;
    var type = self.type();
    try {
      var stream = self.canvas().captureStream(self.framesPerSecond);
      var sound = RimshotSpeakers.stream();
      if (sound) sound.getAudioTracks().forEach(function(track) { stream.addTrack(track); });
      var recorder = new MediaRecorder(stream, {mimeType: type});
      self.chunks = [];
      self.error = '';
      type = recorder.mimeType || type;
      var old = window.rimshotVideo;
      if (old && old.url) URL.revokeObjectURL(old.url);
      window.rimshotVideo = {name: UTF8ToString(name), type: type, blob: new Blob([], {type: type}), url: '',
                             done: false};
      recorder.ondataavailable = function(event) {
        if (event.data && event.data.size > 0) self.chunks.push(event.data);
        if (recorder.state !== 'inactive') self.publish(false);
      };
      recorder.onstop = function() {
        stream.getVideoTracks().forEach(function(track) { track.stop(); });
        self.publish(true);
      };
      recorder.onerror = function(event) {
        self.error = event.error ? event.error.name + ': ' + event.error.message : 'the recorder stopped';
        if (self.recorder === recorder) {{{ makeDynCall('vi', 'failed') }}}(recording);
      };
      recorder.start(1000);  // In pieces of a second, so that a pause or a stop has little left to hand over.
      self.recorder = recorder;
      return 1;
    } catch (error) {
      stringToUTF8(error.name + ': ' + error.message, reason, size);
      return 0;
    }
  },

  rimshot_capture_pause__deps: ['$RimshotCapture'],
  rimshot_capture_pause: function() {
    var recorder = RimshotCapture.recorder;
    if (recorder && recorder.state === 'recording') recorder.pause();
  },

  rimshot_capture_resume__deps: ['$RimshotCapture'],
  rimshot_capture_resume: function() {
    var recorder = RimshotCapture.recorder;
    if (recorder && recorder.state === 'paused') recorder.resume();
  },

  // Stops the recorder; the file is whole a moment later. Returns 1 with the reason written if it had failed.
  rimshot_capture_stop__deps: ['$RimshotCapture'],
  rimshot_capture_stop: function(reason, size) {
    var self = RimshotCapture;
    var recorder = self.recorder;
    if (recorder && recorder.state !== 'inactive') recorder.stop();
    if (!self.error) return 0;
    stringToUTF8(self.error, reason, size);
    return 1;
  },

  // Opens the recording so far in a new tab.
  rimshot_capture_open__deps: ['$RimshotCapture'],
  rimshot_capture_open: function() {
    RimshotCapture.withVideo(function(video) { window.open(video.url, '_blank'); });
  },

  // Offers the recording so far to the system's share sheet, or downloads it where there is none.
  rimshot_capture_share__deps: ['$RimshotCapture'],
  rimshot_capture_share: function() {
    RimshotCapture.withVideo(function(video) {
      var file = new File([video.blob], video.name, {type: video.type});
      if (navigator.canShare && navigator.canShare({files: [file]})) {
        navigator.share({files: [file], title: video.name}).catch(function() {});
        return;
      }
      var link = document.createElement('a');
      link.href = video.url;
      link.download = video.name;
      document.body.appendChild(link);
      link.click();
      link.remove();
    });
  },
});
