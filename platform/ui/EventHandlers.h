/*
 * Declares one single-method interface per event, so a component opts in to just the events whose
 * interfaces it inherits. EventSystem finds them by dynamic_cast over an object's components, so
 * nothing has to be registered. Event data comes by non-const reference: what one handler writes
 * is seen by the next handler of that event and, for a press, by the later events of the same
 * press.
 */
#pragma once

#include "platform/ui/PointerEventData.h"

namespace Platform {

// The event system's handler interfaces: a component receives an event for
// its object by implementing the interface (only while it is enabled and
// active, for a behaviour).

class IPointerDownHandler {
public:
    virtual void onPointerDown(PointerEventData& eventData) = 0;
protected:
    // Protected, so a component can't be deleted through a handler pointer; the interface carries
    // no ownership.
    virtual ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void onPointerUp(PointerEventData& eventData) = 0;
protected:
    virtual ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    // Comes after onPointerUp, which can still cancel it by clearing eligibleForClick.
    virtual void onPointerClick(PointerEventData& eventData) = 0;
protected:
    virtual ~IPointerClickHandler() = default;
};

class IPointerEnterHandler {
public:
    virtual void onPointerEnter(PointerEventData& eventData) = 0;
protected:
    virtual ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void onPointerExit(PointerEventData& eventData) = 0;
protected:
    virtual ~IPointerExitHandler() = default;
};

class ISelectHandler {
public:
    virtual void onSelect(BaseEventData& eventData) = 0;
protected:
    virtual ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    // Runs while the old object is still the current selection.
    virtual void onDeselect(BaseEventData& eventData) = 0;
protected:
    virtual ~IDeselectHandler() = default;
};

class ISubmitHandler {
public:
    virtual void onSubmit(BaseEventData& eventData) = 0;
protected:
    virtual ~ISubmitHandler() = default;
};

class ICancelHandler {
public:
    virtual void onCancel(BaseEventData& eventData) = 0;
protected:
    virtual ~ICancelHandler() = default;
};

// A press that may become a drag.
class IInitializePotentialDragHandler {
public:
    // Sent on the press itself, so it may arrive with no drag following.
    virtual void onInitializePotentialDrag(PointerEventData& eventData) = 0;
protected:
    virtual ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void onBeginDrag(PointerEventData& eventData) = 0;
protected:
    virtual ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void onDrag(PointerEventData& eventData) = 0;
protected:
    virtual ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void onEndDrag(PointerEventData& eventData) = 0;
protected:
    virtual ~IEndDragHandler() = default;
};

}  // namespace Platform
