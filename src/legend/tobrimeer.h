/* The legend engine for other languages and the browser: a legend's
 * settings as a JSON object (the keys of a legend file; "tobrimeer-legend"
 * may be left out) in, one JSON object out:
 *   {"svg": "...", "warnings": ["..."], "warningMessages": [...], "measures": ["..."]}
 * or, for a legend that does not build,
 *   {"error": "...", "errorMessage": {...}, "setting": "values"}   ("setting" when it names one).
 * Numbers are read as the command line reads them (a comma is a point).
 * Texts are English; each message is also given as data to translate:
 * {"text": "..."} as it stands, or {"id": "English with %1", "values": [...]}. Widths are estimated without fonts, never narrower
 * than the default family draws them. Nothing throws or aborts across it. */
#ifndef TOBRIMEER_H
#define TOBRIMEER_H

#ifdef __cplusplus
extern "C" {
#endif

/* The result of a build, to be released with tobrimeer_free; NULL only
 * when no memory is left. */
char* tobrimeer_build(const char* settings_json);
void tobrimeer_free(char* result);

#ifdef __cplusplus
}
#endif

#endif
