/* What the legend maker in the browser asks of the engine, beside
 * tobrimeer_build (legend/tobrimeer.h). Every function returns one JSON
 * object as text, to be released with tobrimeer_free; nothing throws or
 * aborts across it. Texts are English.
 *
 *   tobrimeer_page_build(settings)       tobrimeer_build with the fonts the page carries (in /fonts), measured
 *                                        as the command line measures them
 *   tobrimeer_settings()                 the settings, as --list-settings gives them:
 *                                        {"settings": [...]}
 *   tobrimeer_start_rows(first, count) the grid's rows first to first + count - 1 as a new legend starts them:
 *                                        {"rows": [{"label": "...", "color": "..."}, ...]}
 *   tobrimeer_legend_file(settings)      a legend file's text for the settings:
 *                                        {"text": "..."} or {"error": "..."}
 *   tobrimeer_read_legend_file(text, name)
 *                                        the settings a legend file holds, every key:
 *                                        {"settings": {...}} or {"error": "..."}
 *   tobrimeer_import_qgis(bytes, size, name, layer)
 *                                        a QGIS style or project (.qml, .qgs, .qgz) put into the settings:
 *                                        {"settings": {...}, "notes": [...]},
 *                                        or {"error": "...", "layers": [...]} ("layers" when a layer is to be chosen)
 */
#ifndef TOBRIMEER_PAGE_H
#define TOBRIMEER_PAGE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

char* tobrimeer_page_build(const char* settings_json);
char* tobrimeer_settings(void);
char* tobrimeer_start_rows(int first, int count);
char* tobrimeer_legend_file(const char* settings_json);
char* tobrimeer_read_legend_file(const char* text, const char* file_name);
char* tobrimeer_import_qgis(const char* bytes, size_t size, const char* file_name, const char* layer,
                            const char* settings_json);

#ifdef __cplusplus
}
#endif

#endif
