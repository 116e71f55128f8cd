// Opens an address in a new tab. A file of the game's is in the page's own file system, not on the server, so
// it is opened from a copy in memory.
mergeInto(LibraryManager.library, {
  rimshot_open_address__deps: ['$FS'],
  rimshot_open_address: function(address) {
    var text = UTF8ToString(address);
    var url = text;
    if (!/^[a-z][a-z0-9+.-]*:/i.test(text)) {
      var types = {html: 'text/html', htm: 'text/html', mp4: 'video/mp4', webm: 'video/webm', png: 'image/png'};
      var extension = (/\.([a-z0-9]+)$/i.exec(text) || ['', ''])[1].toLowerCase();
      try {
        var data = FS.readFile(text);
      } catch (error) {
        return 0;
      }
      url = URL.createObjectURL(new Blob([data], {type: types[extension] || 'application/octet-stream'}));
    }
    return window.open(url, '_blank') ? 1 : 2;
  },
});
