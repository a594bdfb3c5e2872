// The entry of libktcharts.so, which the program loads with Qt's plugin loader.

#include <QObject>

#include "charts/charts.h"

namespace kt {

class ChartsPlugin : public QObject, public Charts {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KT_CHARTS_MODULE_IID)
    Q_INTERFACES(kt::ChartsModule)
};

}  // namespace kt

#include "charts_plugin.moc"
