"""Legends that keep up with the project: drawn again when their layer's style
or name changes, and when the scale of their layout's map changes (sizes in map
units follow it). Each legend lives in the project itself, so nothing is
moved when it is saved."""
from functools import partial

from qgis.core import QgsLayoutItemMap
from qgis.PyQt.QtCore import QObject, QTimer

from .legend import LAYER_PROPERTY, TobrimeerError, legend_items, mark_kept_stale, mark_stale, update_legend
from .placement import map_scale_words

# A style changes in bursts (Apply in the layer's properties sets renderer,
# diagram and labels one after the other): the legends follow once it settles.
SETTLE_MS = 300


class LegendKeeper(QObject):
    def __init__(self, project, report):
        """report(text) tells the user what could not be done."""
        super().__init__()
        self.project = project
        self.report = report
        self.watched = {}  # layer id -> (layer, slot)
        self.changed = set()  # ids of layers whose style changed since the last redraw
        self.scales = {}  # each watched layout's map scale as the legends were drawn at, by its name
        self.rescaled = set()  # names of layouts whose map scale changed since the last redraw
        # The layouts' and maps' signals die with them; once stopped, what
        # they still send is not heard (disconnecting from a deleted one crashes).
        self.stopped = False
        self.timer = QTimer(self)
        self.timer.setSingleShot(True)
        self.timer.setInterval(SETTLE_MS)
        self.timer.timeout.connect(self.draw_changed)
        project.layersAdded.connect(self.watch)
        project.layersWillBeRemoved.connect(self.forget)
        self.watch(project.mapLayers().values())
        manager = project.layoutManager()
        manager.layoutAdded.connect(self.layout_added)
        for layout in manager.printLayouts():
            self.watch_layout(layout)

    def watch(self, layers):
        for layer in layers:
            if layer.id() not in self.watched:
                slot = partial(self.style_changed, layer.id())
                # A renamed layer's legend takes the new name as its title.
                layer.styleChanged.connect(slot)
                layer.nameChanged.connect(slot)
                self.watched[layer.id()] = (layer, slot)

    def layout_added(self, name):
        self.watch_layout(self.project.layoutManager().layoutByName(name))

    def watch_layout(self, layout):
        if layout is None or self.stopped:
            return
        self.scales[layout.name()] = map_scale_words(layout)
        mark_kept_stale(layout)  # marks are not saved: the reason is
        for item in layout.items():
            self.watch_map(layout, item)
        layout.itemAdded.connect(partial(self.watch_map, layout))

    def watch_map(self, layout, item):
        if isinstance(item, QgsLayoutItemMap) and not self.stopped:
            for signal in (item.extentChanged, item.sizePositionChanged):
                signal.connect(partial(self.map_changed, layout))

    def map_changed(self, layout):
        """A map moved, zoomed or was resized: only a new scale draws the layout's legends again."""
        if self.stopped:
            return
        try:
            name, scale = layout.name(), map_scale_words(layout)
        except RuntimeError:  # the layout is gone
            return
        if self.scales.get(name) != scale:
            self.scales[name] = scale
            self.rescaled.add(name)
            self.timer.start()

    def forget(self, layers):
        """Layers leave the project (by id or as layers: the signal has both
        forms): their legends are said at once and marked in the layout."""
        names = {}
        for layer in layers:
            layer_id = layer if isinstance(layer, str) else layer.id()
            watched = self.watched.pop(layer_id, None)
            try:
                names[layer_id] = watched[0].name() if watched else layer_id
            except RuntimeError:  # deleted already
                names[layer_id] = layer_id
        if self.stopped or not names:
            return
        for item in legend_items(self.project):
            name = names.get(item.customProperty(LAYER_PROPERTY, ""))
            if name is None:
                continue
            mark_stale(item, "its layer %s was removed from the project." % name)
            self.report("The legend %s shows the layer %s, which was removed from the project: it is kept as it was "
                        "drawn, no longer follows a style, and is marked in the layout (never in the print)." %
                        (item.id(), name))

    def style_changed(self, layer_id):
        self.changed.add(layer_id)
        self.timer.start()

    def draw_changed(self):
        changed, self.changed = self.changed, set()
        rescaled, self.rescaled = self.rescaled, set()
        for item in legend_items(self.project):
            if item.customProperty(LAYER_PROPERTY, "") in changed or item.layout().name() in rescaled:
                notes = []
                try:
                    update_legend(item, notes, following=True)
                    for note in notes:  # a class that left the style took its own label or colour along
                        self.report("The legend %s: %s" % (item.id(), note))
                except TobrimeerError as error:
                    self.report("The legend %s was not drawn again: %s" % (item.id(), error))

    def stop(self):
        """Lets go of every signal, as the plugin unloads."""
        self.timer.stop()
        for layer, slot in self.watched.values():
            for signal in ("styleChanged", "nameChanged"):
                try:
                    getattr(layer, signal).disconnect(slot)
                except (RuntimeError, TypeError):  # the layer is gone already
                    pass
        self.watched = {}
        self.stopped = True
        self.project.layoutManager().layoutAdded.disconnect(self.layout_added)
        self.project.layersAdded.disconnect(self.watch)
        self.project.layersWillBeRemoved.disconnect(self.forget)
