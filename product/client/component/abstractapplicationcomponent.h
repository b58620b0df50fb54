#pragma once

#include "library/gui/abstractviewwindow.h"
#include "product/client/component/abstractviewmanager.h"
#include "product/client/component/component.h"

#include <QMetaObject>

// The root of the component bus over the six fixed parts of its road: it creates the relays and the server
// component as its children and wires them, layer by layer, with itself beside the server component. Qt calls
// the receivers of a signal in the order in which they were connected, so the order of the connections below is
// the delivery order of the bus: whoever is wired first sees a message first.
//
// Layers from the top: the windows; the executive connector; the service router beside the view managers; the
// service connector; the system router, the server component and the application component side by side; the
// system connector; the clock. Requests only go down and replies and events only go up, so there is no cycle.
template <class SystemConnector, class SystemRouter, class ServerComponent, class ServiceConnector, class ServiceRouter,
    class ExecutiveConnector>
class AbstractApplicationComponent : public Component
{
public:
    explicit AbstractApplicationComponent(QObject* parent)
        : Component(parent)
        , m_systemConnector(new SystemConnector(this))
        , m_systemRouter(new SystemRouter(this))
        , m_serverComponent(new ServerComponent(this))
        , m_serviceConnector(new ServiceConnector(this))
        , m_serviceRouter(new ServiceRouter(this))
        , m_executiveConnector(new ExecutiveConnector(this))
    {
        // Each group stops at its first refused connection; the next group is still made.
        connectSystemRouter();
        connectServiceRouter();
        connectServerComponent();
        connectApplicationComponent();
    }

    // Hangs a view manager below the executive connector and above the service connector: it sees the replies
    // and events after the service router (so after every window), the windows' requests after the service
    // router, and what it emits bypasses the router. True only when all six connections were made; it stops at
    // the first that fails.
    bool connectAbstractViewManager(const AbstractViewManager* manager)
    {
        return made(connect(
                   m_serviceConnector, &ServiceConnector::deliverEvent, manager, &AbstractViewManager::receiveEvent))
            && made(connect(
                m_serviceConnector, &ServiceConnector::deliverReply, manager, &AbstractViewManager::receiveReply))
            && made(connect(
                manager, &AbstractViewManager::deliverRequest, m_serviceConnector, &ServiceConnector::receiveRequest))
            && made(connect(
                manager, &AbstractViewManager::deliverEvent, m_executiveConnector, &ExecutiveConnector::receiveEvent))
            && made(connect(
                manager, &AbstractViewManager::deliverReply, m_executiveConnector, &ExecutiveConnector::receiveReply))
            && made(connect(m_executiveConnector, &ExecutiveConnector::deliverRequest, manager,
                &AbstractViewManager::receiveRequest));
    }

    // Wires a window that has just been opened to the top of the bus: it receives every reply and event that
    // reaches the executive connector, and its requests enter the bus there. True only when all three
    // connections were made. The connections go with the window when it is deleted.
    bool connectAbstractViewWindow(const AbstractViewWindow* window)
    {
        return made(connect(
                   m_executiveConnector, &ExecutiveConnector::deliverEvent, window, &AbstractViewWindow::receiveEvent))
            && made(connect(
                m_executiveConnector, &ExecutiveConnector::deliverReply, window, &AbstractViewWindow::receiveReply))
            && made(connect(window, &AbstractViewWindow::deliverRequest, m_executiveConnector,
                &ExecutiveConnector::receiveRequest));
    }

protected:
    static bool made(const QMetaObject::Connection& connection) { return static_cast<bool>(connection); }

    SystemConnector* const m_systemConnector;
    SystemRouter* const m_systemRouter;
    ServerComponent* const m_serverComponent;
    ServiceConnector* const m_serviceConnector;
    ServiceRouter* const m_serviceRouter;
    ExecutiveConnector* const m_executiveConnector;

private:
    bool connectSystemRouter()
    {
        return made(connect(
                   m_systemConnector, &SystemConnector::deliverEvent, m_systemRouter, &SystemRouter::receiveEvent))
            && made(
                connect(m_systemConnector, &SystemConnector::deliverReply, m_systemRouter, &SystemRouter::receiveReply))
            && made(connect(
                m_serviceConnector, &ServiceConnector::deliverRequest, m_systemRouter, &SystemRouter::receiveRequest))
            && made(connect(
                m_systemRouter, &SystemRouter::deliverEvent, m_serviceConnector, &ServiceConnector::receiveEvent))
            && made(connect(
                m_systemRouter, &SystemRouter::deliverReply, m_serviceConnector, &ServiceConnector::receiveReply))
            && made(connect(
                m_systemRouter, &SystemRouter::deliverRequest, m_systemConnector, &SystemConnector::receiveRequest));
    }

    bool connectServiceRouter()
    {
        return made(connect(
                   m_serviceConnector, &ServiceConnector::deliverEvent, m_serviceRouter, &ServiceRouter::receiveEvent))
            && made(connect(
                m_serviceConnector, &ServiceConnector::deliverReply, m_serviceRouter, &ServiceRouter::receiveReply))
            && made(connect(
                m_serviceRouter, &ServiceRouter::deliverRequest, m_serviceConnector, &ServiceConnector::receiveRequest))
            && made(connect(
                m_serviceRouter, &ServiceRouter::deliverEvent, m_executiveConnector, &ExecutiveConnector::receiveEvent))
            && made(connect(
                m_serviceRouter, &ServiceRouter::deliverReply, m_executiveConnector, &ExecutiveConnector::receiveReply))
            && made(connect(m_executiveConnector, &ExecutiveConnector::deliverRequest, m_serviceRouter,
                &ServiceRouter::receiveRequest));
    }

    bool connectServerComponent()
    {
        return made(connect(m_systemConnector, &SystemConnector::deliverEvent, m_serverComponent,
                   &ServerComponent::receiveEvent))
            && made(connect(
                m_systemConnector, &SystemConnector::deliverReply, m_serverComponent, &ServerComponent::receiveReply))
            && made(connect(m_serverComponent, &ServerComponent::deliverRequest, m_systemConnector,
                &SystemConnector::receiveRequest))
            && made(connect(
                m_serverComponent, &ServerComponent::deliverEvent, m_serviceConnector, &ServiceConnector::receiveEvent))
            && made(connect(
                m_serverComponent, &ServerComponent::deliverReply, m_serviceConnector, &ServiceConnector::receiveReply))
            && made(connect(m_serviceConnector, &ServiceConnector::deliverRequest, m_serverComponent,
                &ServerComponent::receiveRequest));
    }

    // The application component's own requests (the clock's start and stop) go only to the system connector;
    // its events rise through the service connector to the router, the windows and the managers.
    bool connectApplicationComponent()
    {
        return made(connect(m_systemConnector, &SystemConnector::deliverEvent, this, &Component::receiveEvent))
            && made(connect(m_systemConnector, &SystemConnector::deliverReply, this, &Component::receiveReply))
            && made(connect(this, &Component::deliverRequest, m_systemConnector, &SystemConnector::receiveRequest))
            && made(connect(this, &Component::deliverEvent, m_serviceConnector, &ServiceConnector::receiveEvent))
            && made(connect(this, &Component::deliverReply, m_serviceConnector, &ServiceConnector::receiveReply))
            && made(connect(m_serviceConnector, &ServiceConnector::deliverRequest, this, &Component::receiveRequest));
    }
};
