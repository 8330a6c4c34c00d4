// Keeps ads, ad overlays, pop-unders and notification bait off the page, and keeps doing so
// while the page changes once it has loaded. Injected at document start (main frame) and run
// again after every finished load; the guard global keeps one instance per document.
(function () {
  'use strict';

  try {
    if (window.__brindleBrowserAdBlock) {
      return;
    }
    window.__brindleBrowserAdBlock = true;
  } catch (e) {
    return;
  }

  var STYLE_ID = 'brindlebrowser-adblock';
  var MARKER = 'data-brindlebrowser-adblocked';
  var SWEEP_DELAY_MS = 400;
  var SWEEP_PERIOD_MS = 2500;
  var OVERLAY_MIN_Z = 1000;
  var CORNER_MIN_Z = 9999;

  var NETWORK = /doubleclick|googlesyndication|adnxs|exoclick|exosrv|juicyads|trafficjunky|tsyndicate|popads|popcash|hilltopads|adsterra|propeller|mgid|outbrain|taboola/;
  var POPUP = /doubleclick|googlesyndication|exoclick|juicyads|trafficjunky|tsyndicate|popads|popcash|hilltopads|adsterra|propeller|chaturbate|stripchat|livejasmin/;
  var AD_NAME = /(^|[^a-z])(ads?|advert|banner|sponsor|popunder|pop-up|popup|overlay-ad|floating-ad|sticky-ad)([^a-z]|$)/;
  // A width of at most three digits: the lookahead keeps width=1200 from reading as width=120.
  var TINY_WINDOW = /width\s*=\s*[0-9]{1,3}(?![0-9])/i;
  var STATIC_AD_WORDS = ['banner', 'sponsor', 'popunder', 'overlay-ad', 'floating-ad', 'sticky-ad', 'adsbygoogle'];
  var SKIPPED_TAGS = { html: 1, body: 1, script: 1, style: 1, link: 1, meta: 1 };

  // Dialogs and lightboxes: never touched, and while one is open its scroll lock stays.
  var PROTECTED = [
    '[role="dialog"]', '[aria-modal="true"]', '.pswp', '.pswp--open', '[class*="pswp"]',
    '.fancybox-container', '.fancybox__container', '.mfp-wrap', '.mfp-container',
    '.glightbox-container', '.lg-container', '.lg-outer', '.lightbox', '.PhotoSwipe',
    '[class*="photoswipe"]', '[class*="photo-swipe"]'
  ].join(',');

  function rule(selectors, declarations) {
    return selectors.join(',') + '{' + declarations.map(function (d) {
      return d + '!important';
    }).join(';') + '}';
  }

  function attributeContains(tag, attribute, words) {
    return words.map(function (word) {
      return tag + '[' + attribute + '*="' + word + '"]';
    });
  }

  var HIDDEN = ['display:none', 'visibility:hidden', 'pointer-events:none'];
  var STYLE_SHEET = [
    rule(attributeContains('iframe', 'src', [
      'doubleclick', 'googlesyndication', 'adnxs', 'exoclick', 'juicyads', 'trafficjunky',
      'tsyndicate', 'popads', 'popcash', 'hilltopads', 'adsterra', 'propeller'
    ]).concat(['iframe[id*="google_ads"]', 'iframe[class*="ads"]']), HIDDEN.concat(['width:0', 'height:0'])),
    rule([
      '.adsbygoogle', '[id*="google_ads"]', '[class*="ad-banner"]', '[class*="adbanner"]',
      '[class*="adsbox"]', '[class*="ad-container"]', '[class*="adcontainer"]',
      '[id*="ad-container"]', '[id*="adcontainer"]', '[class*="sponsor"]', '[data-ad]',
      '[data-ads]', '[data-ad-client]', 'ins.adsbygoogle'
    ], HIDDEN),
    rule([
      '[class*="popunder"]', '[id*="popunder"]', '[class*="pop-under"]', '[id*="pop-under"]',
      '[class*="floating-ad"]', '[id*="floating-ad"]', '[class*="sticky-ad"]', '[id*="sticky-ad"]',
      '[class*="fly-ad"]', '[id*="fly-ad"]'
    ], HIDDEN),
    rule(attributeContains('a', 'href', [
      'exoclick', 'juicyads', 'trafficjunky', 'tsyndicate', 'popads', 'popcash', 'hilltopads',
      'adsterra', 'propellerads'
    ]), ['display:none', 'pointer-events:none'])
  ].join('');

  function ensureStyle() {
    try {
      if (document.getElementById(STYLE_ID)) {
        return;
      }
      var style = document.createElement('style');
      style.id = STYLE_ID;
      style.textContent = STYLE_SHEET;
      var parent = document.documentElement || document.head || document.body;
      if (parent) {
        parent.appendChild(style);
      }
    } catch (e) {
      // A page without a usable document keeps its ads; it never breaks.
    }
  }

  function isElement(node) {
    return !!node && node.nodeType === 1;
  }

  // The open dialogs and lightboxes, found once per sweep: asking each element for its closest
  // one would match the whole selector list up every element's ancestors.
  function protectedRoots() {
    try {
      return Array.prototype.slice.call(document.querySelectorAll(PROTECTED));
    } catch (e) {
      return [];
    }
  }

  function isProtectedUi(el, roots) {
    return roots.some(function (root) {
      return root.contains(el);
    });
  }

  function lowerText(value) {
    return typeof value === 'string' ? value.toLowerCase() : '';
  }

  function sourceOf(el) {
    return el.src || el.getAttribute('src') || el.getAttribute('href') || '';
  }

  // Every element that holds an ad network's frame, found from the frames up: asking each element
  // for its frames would walk the page once per element.
  function adFrameHolders() {
    var holders = new Set();
    var frames = document.getElementsByTagName('iframe');
    for (var i = 0; i < frames.length; i++) {
      if (NETWORK.test(lowerText(sourceOf(frames[i])))) {
        for (var node = frames[i].parentElement; node; node = node.parentElement) {
          holders.add(node);
        }
      }
    }
    return holders;
  }

  function looksLikeOverlay(el, holders) {
    try {
      if (!isElement(el) || el === document.documentElement || el === document.body) {
        return false;
      }
      if (SKIPPED_TAGS[el.tagName.toLowerCase()]) {
        return false;
      }
      // className is not a string on SVG elements; those have no class to read here.
      var hay = lowerText(el.id) + ' ' + lowerText(el.className);
      var adName = AD_NAME.test(hay);
      var holdsAdFrame = holders.has(el);
      // Only an ad's name or an ad's frame ever marks an element. Without either, its style is not
      // asked for: asking makes the engine style the whole page at once, wherever it is in its load.
      if (!adName && !holdsAdFrame) {
        return false;
      }
      var style = window.getComputedStyle(el);
      if (!style) {
        return false;
      }
      if (style.position !== 'fixed' && style.position !== 'sticky') {
        return adName && STATIC_AD_WORDS.some(function (word) {
          return hay.indexOf(word) >= 0;
        });
      }
      var z = parseInt(style.zIndex, 10);
      if (!(z > OVERLAY_MIN_Z)) {
        return false;
      }
      var w = el.offsetWidth;
      var h = el.offsetHeight;
      var vw = window.innerWidth || 0;
      var vh = window.innerHeight || 0;
      if (w < 40 || h < 40) {
        return false;
      }
      var covers = w >= 0.7 * vw && h >= 0.35 * vh;
      var corner = w <= 0.55 * vw && h <= 0.55 * vh && z > CORNER_MIN_Z;
      if (!covers && !corner) {
        return false;
      }
      return adName || holdsAdFrame;
    } catch (e) {
      return false;
    }
  }

  function nuke(el) {
    try {
      el.style.setProperty('display', 'none', 'important');
      el.style.setProperty('visibility', 'hidden', 'important');
      el.style.setProperty('pointer-events', 'none', 'important');
      el.setAttribute(MARKER, '1');
      if (el.parentNode) {
        el.parentNode.removeChild(el);
      }
    } catch (e) {
      // An element the page guards is left alone.
    }
  }

  function sweep() {
    try {
      ensureStyle();
      var roots = protectedRoots();
      var holders = adFrameHolders();
      var candidates = document.querySelectorAll('iframe,ins,div,aside,section,a');
      for (var i = 0; i < candidates.length; i++) {
        var el = candidates[i];
        if (el.hasAttribute(MARKER) || isProtectedUi(el, roots)) {
          continue;
        }
        if (NETWORK.test(lowerText(sourceOf(el))) || looksLikeOverlay(el, holders)) {
          nuke(el);
        }
      }
      if (roots.length === 0) {
        // Overlays lock scrolling on the root elements; with no dialog open the lock is theirs.
        if (document.documentElement) {
          document.documentElement.style.removeProperty('overflow');
        }
        if (document.body) {
          document.body.style.removeProperty('overflow');
        }
      }
    } catch (e) {
      // The next sweep tries again.
    }
  }

  var sweepPending = false;

  function scheduleSweep() {
    if (sweepPending) {
      return;
    }
    sweepPending = true;
    setTimeout(function () {
      sweepPending = false;
      sweep();
    }, SWEEP_DELAY_MS);
  }

  try {
    var pageOpen = window.open;
    window.open = function (url, target, features) {
      try {
        var address = url == null ? '' : String(url).toLowerCase();
        if (POPUP.test(address)) {
          return null;
        }
        if ((address === '' || address === 'about:blank') && features != null && TINY_WINDOW.test(String(features))) {
          return null;
        }
      } catch (e) {
        // An address that cannot be read is left to the page's own window.open.
      }
      var opened = typeof pageOpen === 'function' ? pageOpen.apply(window, arguments) : null;
      return opened === undefined ? null : opened;
    };
  } catch (e) {
    // window.open stays as it was.
  }

  try {
    if (window.Notification && typeof window.Notification.requestPermission === 'function') {
      window.Notification.requestPermission = function () {
        return Promise.resolve('denied');
      };
    }
  } catch (e) {
    // Notification stays as it was.
  }

  function watchChanges() {
    try {
      new MutationObserver(scheduleSweep).observe(document.documentElement || document, {
        childList: true,
        subtree: true
      });
    } catch (e) {
      // Without an observer the periodic sweep still runs.
    }
  }

  ensureStyle();
  sweep();

  // While the page loads, the style sheet alone keeps the known ads hidden. Watching every node
  // the parser inserts, and sweeping a page that is still being built, styles it again and again:
  // on a large news page that made the load a sixth longer. Its changes are watched once it has
  // loaded, and a sweep then looks at what it became.
  if (document.readyState === 'complete') {
    watchChanges();
  } else {
    window.addEventListener('load', function () {
      watchChanges();
      scheduleSweep();
    }, { once: true });
  }

  try {
    setInterval(sweep, SWEEP_PERIOD_MS);
  } catch (e) {
    // Nothing more to do.
  }
})();
