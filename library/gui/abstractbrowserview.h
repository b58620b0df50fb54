#pragma once

#include "library/gui/abstractviewwindow.h"

#include <QSplitter>

// The two-pane frame of a browser window: the side pane on the left and the main pane on the right of a
// horizontal splitter that is the window's central widget. Extra width goes to the main pane. Both panes are
// made with the window as their parent argument, so they remember the window although the splitter becomes
// their Qt parent.
template <typename MainPane, typename SidePane> class AbstractBrowserView : public AbstractViewWindow
{
public:
    explicit AbstractBrowserView(QWidget* parent)
        : AbstractViewWindow(parent)
        , m_mainPane(new MainPane(this))
        , m_sidePane(new SidePane(this))
        , m_splitter(new QSplitter(Qt::Horizontal, this))
    {
        m_splitter->addWidget(m_sidePane);
        m_splitter->addWidget(m_mainPane);
        m_splitter->setStretchFactor(MAIN_PANE_INDEX, 1);
        setCentralWidget(m_splitter);
    }

protected:
    static constexpr int MAIN_PANE_INDEX = 1;

    MainPane* m_mainPane;
    SidePane* m_sidePane;
    QSplitter* m_splitter;
};
