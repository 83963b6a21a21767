"""Tobrimeer legend: the legend of a layer's diagrams in the print layout."""
from .legend import TobrimeerError, add_legend, update_legend  # noqa: F401


def classFactory(iface):  # noqa: N802 (QGIS's name)
    from .plugin import TobrimeerLegendPlugin
    return TobrimeerLegendPlugin(iface)
