// Reads what the checker needs from a loaded album page and leaves it, as JSON text, in
// window.albumProbeReport. Runs after the load event, so the page's own resize script has
// already changed the photo. The background image is loaded once more through an Image(),
// because a CSS background gives no sign of whether it loaded. The names of the ids,
// classes and the page type's meta tag come from the checker, which has them from the
// program's page vocabulary.
(function (styleProbes, names) {
  "use strict";

  function absolute(raw) {
    try {
      return new URL(raw, document.baseURI).href;
    } catch (error) {
      return "";
    }
  }

  function reference(kind, raw, extra) {
    return Object.assign({ kind: kind, raw: raw, url: absolute(raw) }, extra || {});
  }

  // The URL part of a refresh instruction, read the way the browser reads it:
  // "5; URL=target" with optional quotes around the target.
  function refreshReference() {
    const meta = document.querySelector('meta[http-equiv="refresh" i]');
    if (!meta) return [];
    const match = /^\s*[0-9.]+\s*[;,]?\s*(?:url\s*=\s*)?(.*)$/i.exec(meta.content);
    let target = match ? match[1].trim() : "";
    if (/^(["']).*\1$/.test(target)) target = target.slice(1, -1);
    return [reference("refresh", target)];
  }

  function references() {
    const found = [];
    document.querySelectorAll("a[href]").forEach(function (link) {
      found.push(reference("link", link.getAttribute("href"), { text: link.textContent.trim() }));
    });
    document.querySelectorAll("img").forEach(function (image) {
      found.push(reference("image", image.getAttribute("src") || "",
                           { loaded: image.complete && image.naturalWidth > 0, alt: image.getAttribute("alt") }));
    });
    document.querySelectorAll('link[rel~="stylesheet" i]').forEach(function (sheet) {
      found.push(reference("stylesheet", sheet.getAttribute("href"), { loaded: sheet.sheet !== null }));
    });
    document.querySelectorAll("embed[src]").forEach(function (embed) {
      found.push(reference("embed", embed.getAttribute("src")));
    });
    return found.concat(refreshReference());
  }

  // The images inside links on a thumbnail page: its cells, each with the photo page it leads
  // to, and its buttons.
  function linkedImages() {
    if (pageType() !== names.thumbnailPageType) return [];
    const found = [];
    document.querySelectorAll("a[href] img").forEach(function (image) {
      const raw = image.getAttribute("src") || "";
      found.push({ link: absolute(image.closest("a").getAttribute("href")), raw: raw, url: absolute(raw) });
    });
    return found;
  }

  function computedStyles() {
    const styles = {};
    styleProbes.forEach(function (probe) {
      const element = document.querySelector("." + probe.className);
      if (element) styles[probe.className + " " + probe.property] =
          getComputedStyle(element).getPropertyValue(probe.property);
    });
    return styles;
  }

  function photo() {
    const image = document.getElementById(names.photoId);
    const holder = document.getElementById(names.photoHolderId);
    if (!image || !holder) return null;
    return {
      url: image.src,
      naturalWidth: image.naturalWidth,
      naturalHeight: image.naturalHeight,
      width: image.width,
      height: image.height,
      screenWidth: window.screen.width,
      screenHeight: window.screen.height,
      holderTop: holder.offsetTop,
    };
  }

  function photoName() {
    const paragraph = document.getElementById(names.photoNameId);
    return paragraph ? paragraph.textContent : null;
  }

  function sectionHeading() {
    const paragraph = document.querySelector("p." + names.sectionClass);
    return paragraph ? paragraph.textContent : null;
  }

  function pageType() {
    const meta = document.querySelector('meta[name="' + names.pageTypeMeta + '"]');
    return meta ? meta.content : "";
  }

  function titleParagraph() {
    const paragraph = document.querySelector("p." + names.titleClass);
    return paragraph ? paragraph.textContent.trim() : null;
  }

  function measure() {
    return {
      title: document.title,
      titleParagraph: titleParagraph(),
      pageType: pageType(),
      references: references(),
      linkedImages: linkedImages(),
      styles: computedStyles(),
      photo: photo(),
      photoName: photoName(),
      sectionHeading: sectionHeading(),
      background: null,
    };
  }

  // Calls done once the photo paragraph's background image has loaded or failed.
  function loadBackground(report, done) {
    const photoParagraph = document.querySelector("p." + names.photoClass);
    if (!photoParagraph) return done();
    const backgroundImage = getComputedStyle(photoParagraph).backgroundImage;
    const urlMatch = /^url\("(.*)"\)$/.exec(backgroundImage);
    report.background = { value: backgroundImage, url: urlMatch ? urlMatch[1] : "", loaded: false };
    if (!urlMatch) return done();
    const image = new Image();
    image.onload = function () {
      report.background.loaded = image.naturalWidth > 0;
      done();
    };
    image.onerror = done;
    image.src = urlMatch[1];
  }

  function run() {
    const report = measure();
    loadBackground(report, function () {
      window.albumProbeReport = JSON.stringify(report);
    });
  }

  if (document.readyState === "complete") run();
  else window.addEventListener("load", function () { setTimeout(run, 0); });
})
