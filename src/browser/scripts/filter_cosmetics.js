// Hides the elements that the filter lists name for this page: asks the host for the page's
// style sheet and adds it as one style element. Injected at document start (main frame) in the
// isolated world, whose location cannot be forged by the page's own scripts.
(function () {
  'use strict';

  try {
    if (window.__brindleBrowserFilterSheet) {
      return;
    }
    window.__brindleBrowserFilterSheet = true;
  } catch (e) {
    return;
  }

  var STYLE_ID = 'brindlebrowser-filter-lists';

  function insert(css) {
    try {
      if (document.getElementById(STYLE_ID)) {
        return;
      }
      var parent = document.head || document.documentElement;
      if (!parent) {
        // The answer came before the document had an element to hold it.
        document.addEventListener('readystatechange', function () { insert(css); }, { once: true });
        return;
      }
      var style = document.createElement('style');
      style.id = STYLE_ID;
      style.textContent = css;
      parent.appendChild(style);
    } catch (e) {
      // A page that refuses the element keeps its look.
    }
  }

  try {
    if (!window.brindleHost) {
      return;
    }
    window.brindleHost.callHandler('brindleBrowserCosmeticSheet', { url: String(location.href) })
      .then(function (answer) {
        var css = answer && typeof answer.css === 'string' ? answer.css : '';
        if (css) {
          insert(css);
        }
      }, function () {});
  } catch (e) {
    // No host: nothing to hide.
  }
})();
