/* The legend engine for other languages and the browser. Every function
 * returns one JSON object as text, to be released with tobrimeer_free
 * (NULL only when no memory is left); nothing throws or aborts across it.
 * A legend's settings are a JSON object with the keys of a legend file
 * ("tobrimeer-legend" may be left out); numbers are read as the command line
 * reads them (a comma is a point). Texts are English; each message is also
 * given as data to translate: {"text": "..."} as it stands, or
 * {"id": "English with %1", "values": [...]}. A failure is
 *   {"error": "...", "errorMessage": {...}}
 * with "setting", the key of the setting it is about, from a build.
 *
 *   tobrimeer_build(settings)            {"svg": "...", "warnings": ["..."], "warningMessages": [...],
 *                                        "measures": ["..."]}; widths estimated without fonts, never narrower
 *                                        than the default family draws them
 *   tobrimeer_page_build(settings)       the same with the fonts the page carries (in /fonts), measured as
 *                                        the command line measures them
 *   tobrimeer_settings()                 the settings, as --list-settings gives them: {"settings": [...]}
 *   tobrimeer_start_rows(first, count)   the grid's rows first to first + count - 1 as a new legend starts
 *                                        them: {"rows": [{"label": "...", "color": "..."}, ...]}
 *   tobrimeer_legend_file(settings)      a legend file's text for the settings: {"text": "..."}
 *   tobrimeer_read_legend_file(text, name)
 *                                        the settings a legend file holds, every key: {"settings": {...}}
 *   tobrimeer_import_qgis(bytes, size, name, layer, settings)
 *                                        a QGIS style or project (.qml, .qgs, .qgz) put into the settings:
 *                                        {"settings": {...}, "notes": [...], "noteMessages": [...]}, or a
 *                                        failure with "layers" when a layer is to be chosen
 *
 *
 * What a form of the settings asks so that it reads and names them as the
 * engine does, rather than reading setting texts itself:
 *   tobrimeer_category_count(text)       the category count as a build reads it: {"count": n}, or a failure
 *                                        with "setting": "categories"
 *   tobrimeer_choice_names()             each choice's name as the window shows it, to be translated there:
 *                                        {"choiceNames": {key: [{"context": "...", "text": "..."}, ...]}},
 *                                        in the order of the settings list's "choices"
 *   tobrimeer_palettes()                 every palette with the colours of its swatch, as the window draws
 *                                        it: {"palettes": [{"name": "...", "colours": ["#rrggbb", ...]}]}
 *   tobrimeer_page_build_with(settings, options)
 *                                        tobrimeer_page_build with the build's options, a JSON object:
 *                                        {"layers": true} writes the legend's parts as named layers
 *
 * The declarations below are the one list of the functions exported to the
 * page (src/page/CMakeLists.txt reads them). */
#ifndef TOBRIMEER_H
#define TOBRIMEER_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

char* tobrimeer_build(const char* settings_json);
char* tobrimeer_page_build(const char* settings_json);
char* tobrimeer_settings(void);
char* tobrimeer_start_rows(int first, int count);
char* tobrimeer_legend_file(const char* settings_json);
char* tobrimeer_read_legend_file(const char* text, const char* file_name);
char* tobrimeer_import_qgis(const char* bytes, size_t size, const char* file_name, const char* layer,
                            const char* settings_json);
void tobrimeer_free(char* result);

/* What a form asks to read and name the settings as the engine does. */
char* tobrimeer_category_count(const char* text);
char* tobrimeer_choice_names(void);
char* tobrimeer_palettes(void);
char* tobrimeer_page_build_with(const char* settings_json, const char* options_json);

#ifdef __cplusplus
}
#endif

#endif
