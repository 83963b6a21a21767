"""Legends that keep up with the project: drawn again when their layer's style
changes (each legend lives in the project itself, so nothing is moved when
it is saved)."""
from functools import partial

from qgis.PyQt.QtCore import QObject, QTimer

from .legend import LAYER_PROPERTY, TobrimeerError, legend_items, update_legend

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
        self.timer = QTimer(self)
        self.timer.setSingleShot(True)
        self.timer.setInterval(SETTLE_MS)
        self.timer.timeout.connect(self.draw_changed)
        project.layersAdded.connect(self.watch)
        project.layersWillBeRemoved.connect(self.forget)
        self.watch(project.mapLayers().values())

    def watch(self, layers):
        for layer in layers:
            if layer.id() not in self.watched:
                slot = partial(self.style_changed, layer.id())
                layer.styleChanged.connect(slot)
                self.watched[layer.id()] = (layer, slot)

    def forget(self, layers):
        """Layers leave the project (by id or as layers: the signal has both forms)."""
        for layer in layers:
            self.watched.pop(layer if isinstance(layer, str) else layer.id(), None)

    def style_changed(self, layer_id):
        self.changed.add(layer_id)
        self.timer.start()

    def draw_changed(self):
        changed, self.changed = self.changed, set()
        for item in legend_items(self.project):
            if item.customProperty(LAYER_PROPERTY, "") in changed:
                try:
                    update_legend(item)
                except TobrimeerError as error:
                    self.report("The legend %s was not drawn again: %s" % (item.id(), error))

    def stop(self):
        """Lets go of every signal, as the plugin unloads."""
        self.timer.stop()
        for layer, slot in self.watched.values():
            try:
                layer.styleChanged.disconnect(slot)
            except (RuntimeError, TypeError):  # the layer is gone already
                pass
        self.watched = {}
        self.project.layersAdded.disconnect(self.watch)
        self.project.layersWillBeRemoved.disconnect(self.forget)
