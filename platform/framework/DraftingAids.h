#pragma once
// Drafting aids of the host's point input (recorded state; 1 on, the host's default; reset with the
// framework).

namespace kovcmd {

int GetObjectSnap();
int SetObjectSnap(int on);
int GetObjectTrack();
int SetObjectTrack(int on);
int GetPolarTrack();
int SetPolarTrack(int on);

}  // namespace kovcmd
