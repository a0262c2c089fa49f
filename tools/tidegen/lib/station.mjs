// The Point Atkinson harmonic constants, as every table is predicted from them.

import { stationsById } from "@neaps/tide-database";
import { usableConstituents } from "./waterlevel.mjs";

export const STATION_ID = "ticon/point_atkinson_bc-7795-can-meds";

// The station record, its mean sea level above chart datum rounded to the
// millimetre, and the constituents the predictor can use.
export function loadStation() {
  const station = stationsById.get(STATION_ID);
  if (!station) throw new Error(`station ${STATION_ID} not in the database`);
  const mslM = Math.round(station.datums.MSL * 1000) / 1000;
  const { used, dropped } = usableConstituents(station.harmonic_constituents);
  return { station, mslM, used, dropped };
}
